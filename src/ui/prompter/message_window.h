// The message window's life: the greeting, the wait message and the progress of export and
// import, each in a fresh FormMess, and the input lock that goes with the wait message.
//
// The model decides what is shown and how large (model/prompter/message_layout.h); the
// secondary timer's Heartbeat holds the lock and the timer's interval, which this class keeps
// in step with the window: a wait message stops the timer and locks input, its closing starts
// the timer again and lets the lock end at the next, quick tick.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>

#include "model/prompter/message_layout.h"
#include "ui/prompter/form_mess.h"

class QTimer;
class QWidget;

namespace tamarel {

class Heartbeat;
class LanguageTexts;
struct Settings;

// What the message window needs of the main window. Each may be empty.
struct MessageWindowHost {
    std::function<bool()> firstActivationPending;  // the program is still starting
    std::function<void()> closing;                 // before a message window closes
    std::function<void()> repaintMainWindow;
    std::function<void()> repaintLearningGrid;
    std::function<void(bool shown)> showMainWindow;  // a progress run hides it
    std::function<void()> timerChanged;              // the Heartbeat's interval or state changed
};

class MessageWindow : public QObject {
    Q_OBJECT
  public:
    // `settings`, `texts` and `heartbeat` must outlive this object; `sample` gives the sample
    // file's path when the greeting is drawn.
    MessageWindow(const Settings& settings, const LanguageTexts& texts, Heartbeat& heartbeat,
                  RandomBelow randomBelow, std::function<std::filesystem::path()> sample,
                  QObject* parent = nullptr);
    ~MessageWindow() override;

    MessageWindowHost host;

    // The greeting, non-modal. Its line is drawn from the sample file while the program is
    // starting, and the same line is shown again at every later showing.
    void ShowGreeting();
    // Closes any message window at once and shows language text 402 in a smaller one.
    void ShowWaitMessage();
    // The wait message closes 100 ms later (TimerMess), so that it is seen also after quick work.
    void HideWaitMessage();
    // Closes and frees a message window, shown or already closed.
    void CloseMessageWindow();
    // Export and import: the main window hides, the wait message shows language text 480 in a
    // title bar, and StepProgress puts a running number into that title for every card. The
    // caller ends the run with HideWaitMessage and shows the main window again.
    void BeginProgress();
    void StepProgress();

    bool Exists() const { return window_ != nullptr; }
    bool Visible() const;
    TFormMess* Window() const { return window_; }
    const std::string& GreetingText() const { return greeting_; }

    // A key typed in one of `widgets` while a message window exists closes that window first;
    // when the window was visible, the key does nothing else.
    void CloseOnKeysIn(const std::vector<QWidget*>& widgets);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Mode { Greeting, Wait };
    TFormMess* SetUp(Mode mode);
    void Closed();
    void TimerChanged();

    const Settings& settings_;
    const LanguageTexts& texts_;
    Heartbeat& heartbeat_;
    RandomBelow randomBelow_;
    std::function<std::filesystem::path()> sample_;
    QPointer<TFormMess> window_;
    Mode mode_ = Mode::Greeting;
    std::string greeting_;  // drawn once, at start
    ProgressTitle progress_;
    std::vector<QPointer<QWidget>> keyWidgets_;
};

// Drops keyboard, mouse, wheel and menu input to every window of the program while `locked`
// says so. Installed on the application; removed when it is destroyed.
class InputLockFilter : public QObject {
    Q_OBJECT
  public:
    explicit InputLockFilter(std::function<bool()> locked, QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool()> locked_;
};

}  // namespace tamarel
