/*
 * Collects from Qt what PlaceDialog needs: the main window's frame, the frames of the other
 * visible top-level windows with the active one marked, and the primary screen's available area.
 * PlaceDialog then picks the dialog's position.
 */
#include "ui/shell/place_dialog.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace tamarel {

namespace {
Rect RectOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}
}  // namespace

Point PlaceDialogOver(QWidget* dialog, int width, int height, bool mainWindowOnly, bool firstActivationPending) {
    Rect mainWindow;
    std::vector<OpenWindow> visible;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The main window is found by object name before the visibility check, so a hidden main
        // window still counts.
        if (window->objectName() == QLatin1String("FormTL")) mainWindow = RectOf(window);
        if (window == dialog || !window->isVisible()) continue;
        visible.push_back({RectOf(window), window == QApplication::activeWindow()});
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024×768 desktop is assumed.
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return PlaceDialog(width, height, mainWindow, visible, mainWindowOnly, firstActivationPending,
                       {desktop.left(), desktop.top(), desktop.width(), desktop.height()});
}

}  // namespace tamarel
