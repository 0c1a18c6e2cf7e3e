#pragma once

#include <QDateTime>

/// Calls the player back while the game is in the background. A part of `GameDataController`.
class Reminders {
public:
    static constexpr auto NOTIFICATION_CHANNEL_ID = "channel_id_001";

    /// Schedules the weekly and the one-off reminder, if the player allows them.
    static void SetNotification();
    static void CancelAllNotifications();

private:
    static void SetRepeatNotification(const QDateTime& now);
    static void SetNextDayNotification(const QDateTime& now);
    static QDateTime GetClosestSaturday(const QDateTime& now);
    static QDateTime GetNextNotificationTime(const QDateTime& now);
};
