#pragma once

#include "platform/desktop/desktop_notifications.h"

/// Notes the texts that the desktop would be showing.
class TestNotificationArea : public NotificationArea {
public:
    void show(const Notification& notification) override { shown.append(notification.text); }
    void clear() override { shown.clear(); }

    QStringList shown;
};
