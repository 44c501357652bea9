// The Podkid mode inside the program: the mode's logic (PodkidMode) joined to a window that
// shows its words and to the Qt timers that its waits and its alarm need.
//
// The driver owns the mode and the window; every timer it starts has the driver or the window
// as its context, so nothing fires once the driver is gone. Until the prompter window
// (FormSufler) draws the words, PodkidPopup does: a small always-on-top window with the three
// lines.
#pragma once

#include <memory>

#include <QObject>
#include <QWidget>

#include "model/prompter/podkid_mode.h"

class QLabel;
class QPushButton;
class QTimer;

namespace tamarel {

// The three lines in a stay-on-top tool window; a click hides the word, its close box ends the
// mode (or the alarm), keys in the first third of the show time are swallowed.
class PodkidPopup : public QWidget, public PodkidView {
    Q_OBJECT

  public:
    explicit PodkidPopup(QWidget* parent = nullptr);
    void SetMode(PodkidMode* mode) { mode_ = mode; }
    // Beeps while a key is swallowed (the program's sound option).
    void SetKeyBeep(bool beep) { keyBeep_ = beep; }

    void ShowPrompter(const std::string& title) override;
    void ShowLines(const PrompterLines& lines, bool listFull) override;
    void HidePrompter() override;
    void StartAlarm(int colour) override;
    void SetAlarmColour(int colour) override;
    void EndAlarm() override;
    void Beep() override;

    // The window's colour now, a Windows colour number.
    int Colour() const { return colour_; }

    QLabel* Label1 = nullptr;  // the word
    QLabel* Label2 = nullptr;  // its transcription
    QLabel* Label3 = nullptr;  // the translation
    QWidget* Panel1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // end the mode
    QTimer* Timer1 = nullptr;        // 250 ms, the alarm's flashing

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Paint(int colour, int labelColour);

    PodkidMode* mode_ = nullptr;
    bool keyBeep_ = false;
    int colour_ = 0;
    QRect normalGeometry_;
};

class PodkidDriver : public QObject {
    Q_OBJECT

  public:
    // `host.after` is filled here. The driver must be destroyed before `clock`.
    PodkidDriver(const Clock& clock, PodkidHost host, QObject* parent = nullptr);
    ~PodkidDriver() override;

    PodkidMode& Mode() { return *mode_; }
    PodkidPopup& Window() { return *window_; }

  private:
    PodkidPopup* window_;
    std::unique_ptr<PodkidMode> mode_;
};

}  // namespace tamarel
