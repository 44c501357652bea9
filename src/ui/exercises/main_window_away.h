// An exercise window takes the main window's place while it is open.
#pragma once

class QWidget;

namespace tamarel {

// For its lifetime the main window is disabled and hidden, and the program does not end when a
// message box over the exercise closes as the last visible window. `exercise` stays enabled
// even when it is the main window's child (disabling a widget disables its child windows too).
// At the end the main window comes back enabled and active, if it was shown before.
class MainWindowAway {
  public:
    MainWindowAway(QWidget* mainWindow, QWidget& exercise);
    ~MainWindowAway();
    MainWindowAway(const MainWindowAway&) = delete;
    MainWindowAway& operator=(const MainWindowAway&) = delete;

  private:
    QWidget* main_;
    bool wasVisible_ = false;
    bool quitOnLastWindowClosed_ = true;
};

}  // namespace tamarel
