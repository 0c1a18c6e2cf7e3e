/*
 * Sends notifications to the desktop's service over the session bus without waiting for its
 * answers. The answer to each Notify call carries an id, which is kept in m_shown once it arrives.
 * Clearing sends one close request for each id kept so far.
 */
#include "platform/desktop/dbus_notification_area.h"

#include "engine/log.h"
#include "platform/assets.h"
#include "platform/platform.h"

#include <QDBusConnection>
#include <QDBusPendingReply>

namespace {
QDBusPendingCall call(const QString& method, const QVariantList& arguments)
{
    constexpr auto service = "org.freedesktop.Notifications";
    auto message = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}
} // namespace

// Ampersands are escaped before angle brackets, or the ampersand in a bracket's own escape would
// be escaped again.
void DBusNotificationArea::show(const Notification& notification)
{
    constexpr uint replacesNothing = 0;
    constexpr int usualTimeOut = -1;
    const QString icon = platform().assets->find("Images/" + notification.largeIcon);
    // The desktop reads the body as markup.
    const QString body = QString(notification.text).replace('&', "&amp;").replace('<', "&lt;");
    // Notify takes its arguments by position and D-Bus type, so the uint and int constants must
    // keep their types.
    const QVariantList arguments = {
        notification.title, replacesNothing, icon,        notification.title, body,
        QStringList(),      QVariantMap(),   usualTimeOut};

    auto* watcher = new QDBusPendingCallWatcher(call("Notify", arguments), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        if (const QDBusPendingReply<uint> id = *watcher; id.isError())
            Log::warning("The desktop shows no notification: " + id.error().message());
        else
            m_shown.append(id.value());
        // Deleted later, since the watcher is still emitting the signal that runs this code.
        watcher->deleteLater();
    });
}

void DBusNotificationArea::clear()
{
    // The list is emptied first, so a second call does not close the same ids again.
    for (const uint id : std::exchange(m_shown, {}))
        call("CloseNotification", {id});
}
