#pragma once

#include "platform/notifications.h"

#include <QHash>

class DesktopNotifications : public Notifications {
public:
    void registerChannel(const NotificationChannel& channel) override { m_channels[channel.id] = channel; }

private:
    QHash<QString, NotificationChannel> m_channels;
};
