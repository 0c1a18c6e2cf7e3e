#pragma once

#include "core/services/singletons.h"
#include "core/services/tunables.h"

/// Keeps the tunables up to date, and starts the analytics service and the remote configuration.
class RemoteConfigController : public GameComponent, public MonoSingleton<RemoteConfigController> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The next game starts from the defaults again.
    ~RemoteConfigController() override;

    /// Sends an event without parameters. Until the service is ready, events are dropped.
    static void SendFirebaseData(const QString& eventName);

    static inline bool isFirebaseInitialized = false;

protected:
    void start() override;

private:
    static void HandleRemoteSettings();
    static Routine startAnalytics();
    static void reportTrackingStatus();
};
