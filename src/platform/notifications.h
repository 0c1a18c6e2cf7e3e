#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

/// A group of notifications that share their importance and manners.
struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    QString id;
    QString name;
    QString description;
    Importance importance = Importance::Default;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    bool bypassesDoNotDisturb = false;
};

/// A notification to show at a given time, once or over and over.
struct Notification {
    QString title;
    QString text;
    /// Pictures of `assets/Images/`.
    QString smallIcon;
    QString largeIcon;
    /// In local time.
    QDateTime fireTime;
    /// Zero for one that is shown once.
    std::chrono::days repeatInterval{};
};

/// Local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Schedules it on a registered channel.
    virtual void send(const Notification& notification, const QString& channelId) = 0;
    /// Cancels every notification of the game, scheduled or shown.
    virtual void cancelAll() = 0;
};
