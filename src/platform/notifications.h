#pragma once

#include <QString>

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

/// Local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
};
