/*
 * Implements the guard. The constructor saves Qt's quit-on-last-window-closed flag and clears it
 * even when no main window is given. With a main window, it records whether that window was
 * visible, disables and hides it, and re-enables the exercise. The destructor restores the main
 * window (showing it only if it was visible) and then the saved flag.
 */
#include "ui/exercises/main_window_away.h"

#include <QApplication>
#include <QWidget>

namespace tamarel {

MainWindowAway::MainWindowAway(QWidget* mainWindow, QWidget& exercise)
    : main_(mainWindow), quitOnLastWindowClosed_(QApplication::quitOnLastWindowClosed()) {
    QApplication::setQuitOnLastWindowClosed(false);
    if (!main_) return;
    wasVisible_ = main_->isVisible();
    main_->setEnabled(false);
    main_->hide();
    exercise.setEnabled(true);
}

MainWindowAway::~MainWindowAway() {
    if (main_) {
        main_->setEnabled(true);
        if (wasVisible_) {
            main_->show();
            main_->activateWindow();
        }
    }
    QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_);
}

}  // namespace tamarel
