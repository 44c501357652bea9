// FormMess: the small borderless window above the others that shows the greeting at start, the
// wait message around lengthy work and the progress of export and import. It is made for one
// showing and freed after it has closed (MessageWindow owns that cycle); a click on the text,
// any key and the tick of TimerMess close it.
#pragma once

#include <functional>

#include <QFrame>

class QLabel;
class QTimer;

namespace tamarel {

class TFormMess : public QFrame {
    Q_OBJECT
  public:
    explicit TFormMess(QWidget* parent = nullptr);

    // Runs before the window closes, however it is closed.
    std::function<void()> closing;
    // Runs once the window has closed.
    std::function<void()> closed;

    // The window's size in pixels, the label's text, font and background.
    void Show(const QString& text, const QFont& font, const QColor& background, QSize size);
    // The window gets a title bar that shows `title` (a progress run), or loses it.
    void ShowTitleBar(bool shown);

    // The tick of TimerMess: closes the window.
    void TimerMessTimer();

    QLabel* Label1 = nullptr;
    QTimer* TimerMess = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static constexpr int kBorderWidth = 3;  // the frame shows the window colour
    static constexpr int kTimerMessMs = 100;
};

}  // namespace tamarel
