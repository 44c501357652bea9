// A desktop notification (org.freedesktop.Notifications on the session bus): the way to reach
// the user where a window cannot bring itself to the front (Wayland).
#pragma once

#include <QString>

namespace tamarel::platform {

// True on a Wayland session, where a window cannot raise itself over other programs.
bool WindowsCannotRaiseThemselves();

// Sends a notification with `summary` and `body`; it replaces the one this program sent last.
// False when there is no notification service (or the program was built without D-Bus).
bool SendDesktopNotification(const QString& summary, const QString& body);

}  // namespace tamarel::platform
