// FormSufler: the prompter, a small stay-on-top window that shows one card entry in three lines
// (the foreign word, its transcription in "PhoneticTM", its translation) and has it spoken by
// the theme's speech program. It accompanies the training (the companion mode, driven by the
// main window) and is the window of the Podkid mode, whose driver shows its words here.
//
// What the window does itself: its look, its size rules, its place in the settings, the
// speech hand-off (Speak), and the keys and clicks, which it reports through `host`. What a
// click means (hide until the next word, close, the next word now) is its users' business, and
// so is the Podkid mode's state: the window keeps only what it shows.
#pragma once

#include <functional>
#include <string>

#include <QColor>
#include <QWidget>

#include "model/prompter/prompter.h"

class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace tamarel {

struct AppState;

// What the window reports; each may stay empty.
struct PrompterHost {
    // BitBtn1 and Esc (not during an alarm): close the prompter.
    std::function<void()> ClosePrompter;
    // BitBtn4 or a click on a line: hide until the next word, or end when no word is shown.
    std::function<void()> HideUntilNext;
    // BitBtn3: the next Podkid word now.
    std::function<void()> NextWord;
    // F8: the main window to the front (when it is visible).
    std::function<void()> MainWindowToFront;
    // Any other key in the window (Qt key code). True swallows it: the Podkid mode keeps keys
    // typed for another program away from the window while a word is new.
    std::function<bool(int key)> KeyPressed;
    // The window was closed by its close box (the Podkid alarm ends so).
    std::function<void()> Closed;
    // A Podkid alarm is on: Esc does nothing, the colours stay the alarm's.
    std::function<bool()> AlarmOn;
};

class TFormSufler : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kMinWidth = 120, kMinHeight = 123;
    static constexpr int kDefaultWidth = 208, kDefaultHeight = 163;

    // A top-level window (no parent): it stays when the main window hides.
    explicit TFormSufler(AppState& state);

    PrompterHost host;
    PrompterState& Prompter() { return prompter_; }
    const PrompterState& Prompter() const { return prompter_; }

    // ---- what the companion and the Podkid driver call ----
    // Shows the three lines (bytes): the word in `wordCharset`, the transcription in
    // "PhoneticTM", the translation in the native character set. Does not show the window.
    void ShowLines(const PrompterLines& lines, int wordCharset);
    void ClearLines() { ShowLines({}, 0); }
    const PrompterLines& Lines() const { return lines_; }
    // Places the window inside the screen, gives it its designed colours back (not during an
    // alarm), shows it and brings it to the front. Where the desktop does not let a window come
    // to the front (Wayland), the word also goes out as a desktop notification.
    void ShowPrompterWindow();
    void HidePrompter() { hide(); }
    // The window's background (the list-full red, the alarm's flashing colours).
    void SetBackgroundColour(const QColor& colour);
    // The background and the lines' colours as designed.
    void RestoreDesignedColours();
    // The theme's foreign character set, in which the words are shown and spoken.
    int WordCharset() const;
    // The Podkid alarm: the window and its lines in `colour`, the button column hidden, the
    // whole screen taken, Timer1 started. PaintAlarm recolours; EndAlarmLook stops the timer
    // and gives the window its place and its look back.
    void ShowAlarm(const QColor& colour);
    void PaintAlarm(const QColor& colour);
    void EndAlarmLook();
    // The window's caption (the companion mode says so).
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // The hints of the buttons, from the language texts.
    void ApplyLanguage();

    // Hands `text` (bytes in the theme's foreign character set) to the theme's speech program,
    // when speech is on and the theme names one. A program that cannot be started is ignored.
    void Speak(const std::string& text);

    // How long a clipboard-reading speech program finds the word on the clipboard.
    int clipboardLendMs = 2000;

    // The menu that a right click opens when the desktop has no notification area (the tray
    // menu's items: the mode can then still be paused and ended). Not owned.
    void SetSpareMenu(QMenu* menu) { spareMenu_ = menu; }
    QMenu* SpareMenu() const { return spareMenu_; }

    QLabel* Label1 = nullptr;  // the word
    QLabel* Label2 = nullptr;  // the transcription
    QLabel* Label3 = nullptr;  // the translation
    QWidget* Panel1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // close
    QPushButton* BitBtn4 = nullptr;  // hide until the next word
    QPushButton* BitBtn2 = nullptr;  // say it again
    QPushButton* BitBtn3 = nullptr;  // the next word now
    QTimer* Timer1 = nullptr;        // 250 ms, the alarm's flashing; off until an alarm

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormResize();
    void RememberPlace();
    void PlaceAtFirstShowing();
    bool AlarmOn() const { return host.AlarmOn && host.AlarmOn(); }

    AppState& state_;
    PrompterState prompter_;
    PrompterLines lines_;
    QMenu* spareMenu_ = nullptr;
    QRect normalGeometry_;  // the place before an alarm took the screen
};

}  // namespace tamarel
