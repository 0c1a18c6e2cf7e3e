#pragma once

#include "core/services/remote_config_controller.h"

/// Lets a scene send an analytics event that it names itself.
class FirebaseEventSender : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SendEvent(const QString& eventName)
    {
        RemoteConfigController::SendFirebaseData(eventName);
    }
};
