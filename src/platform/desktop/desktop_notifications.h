#pragma once

#include "platform/notifications.h"

#include <QHash>
#include <QTimer>

#include <memory>

class Device;

/// Where the desktop shows a notification.
class NotificationArea {
public:
    virtual ~NotificationArea() = default;

    virtual void show(const Notification& notification) = 0;
    /// Takes away all that it has shown.
    virtual void clear() = 0;
};

/// Keeps notifications until they fall due. A desktop has no service that would do so for a closed game,
/// so they last only as long as it runs.
class DesktopNotifications : public Notifications {
public:
    DesktopNotifications(const Device& device, std::shared_ptr<NotificationArea> area);

    void registerChannel(const NotificationChannel& channel) override { m_channels[channel.id] = channel; }
    void send(const Notification& notification, const QString& channelId) override;
    void cancelAll() override;

    const QList<Notification>& scheduled() const { return m_scheduled; }
    /// Shows those whose time has come, each once however late it is.
    void showDue();

private:
    const Device& m_device;
    std::shared_ptr<NotificationArea> m_area;
    QHash<QString, NotificationChannel> m_channels;
    QList<Notification> m_scheduled;
    QTimer m_timer;
};
