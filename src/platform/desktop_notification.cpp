/*
 * Detects Wayland sessions and sends desktop notifications over the session D-Bus. Each
 * notification replaces the program's previous one by passing back the id the service returned
 * last.
 */
#include "platform/desktop_notification.h"

#include <QGuiApplication>

#ifdef TAMAREL_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>
#endif

namespace tamarel::platform {

bool WindowsCannotRaiseThemselves() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool SendDesktopNotification(const QString& summary, const QString& body) {
#ifdef TAMAREL_HAVE_DBUS
    // Each word replaces the previous one instead of piling up in the notification list.
    static uint lastId = 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    constexpr int kShownMs = 5000;
    // The Notify arguments in order: application name, id to replace (0 asks for a new one), icon
    // name, summary, body, no actions, no hints, and the display time in milliseconds.
    call << QStringLiteral("Tamarel") << lastId << QStringLiteral("tamarel") << summary << body
         << QStringList() << QVariantMap() << kShownMs;
    // Blocks for up to one second; a failed or timed-out call leaves lastId as it was.
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, 1000);
    if (!reply.isValid()) return false;
    lastId = reply.value();
    return true;
#else
    Q_UNUSED(summary);
    Q_UNUSED(body);
    return false;
#endif
}

}  // namespace tamarel::platform
