#pragma once

#include "platform/desktop/desktop_notifications.h"

/// The desktop's own notifications, reached over D-Bus. Where there are none, the log says so.
class DBusNotificationArea : public QObject, public NotificationArea {
public:
    void show(const Notification& notification) override;
    void clear() override;

private:
    /// The ids that the desktop has given to what it shows.
    QList<uint> m_shown;
};
