/*
 * Holds notifications in memory and compares them with the device's clock every 20 seconds. The
 * timer runs from the first accepted notification until all are cancelled. A notification is
 * accepted only for a channel registered before it.
 */
#include "platform/desktop/desktop_notifications.h"

#include "engine/log.h"
#include "platform/device.h"

DesktopNotifications::DesktopNotifications(const Device& device, std::shared_ptr<NotificationArea> area)
    : m_device(device), m_area(std::move(area))
{
    // It looks at the clock again and again, since one long wait would not count the time of a suspend.
    m_timer.setInterval(std::chrono::seconds(20));
    m_timer.callOnTimeout([this] { showDue(); });
}

void DesktopNotifications::send(const Notification& notification, const QString& channelId)
{
    if (!m_channels.contains(channelId)) {
        Log::error("There is no notification channel " + channelId);
        return;
    }
    m_scheduled.append(notification);
    m_timer.start();
}

void DesktopNotifications::cancelAll()
{
    m_timer.stop();
    m_scheduled.clear();
    m_area->clear();
}

void DesktopNotifications::showDue()
{
    const QDateTime now = m_device.now();
    for (Notification& notification : m_scheduled) {
        if (notification.fireTime > now)
            continue;
        m_area->show(notification);
        // Moves a repeating notification past the present, in steps of days. A daily one due on
        // Monday at 9:00 and first seen on Wednesday at 10:00 is shown once and moved to Thursday
        // at 9:00.
        while (notification.repeatInterval.count() > 0 && notification.fireTime <= now)
            notification.fireTime = notification.fireTime.addDays(notification.repeatInterval.count());
    }
    // Repeating ones now lie in the future, so this removes just the single ones that were shown.
    m_scheduled.removeIf([&](const Notification& notification) { return notification.fireTime <= now; });
}
