#pragma once

#include "core/services/singletons.h"

/// Hands attribution events to their service, each at most once for an installation.
class AdjustEventManager : public GameComponent, public SingletonBehaviour<AdjustEventManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Milestone {
        REACH_LEVEL_20,
        REACH_LEVEL_50,
        REACH_LEVEL_100,
        REACH_LEVEL_250,
        REACH_LEVEL_500,
        LAUNCH_MOSCOW,
        LAUNCH_SAN_FRANCISCO,
        LAUNCH_TOKYO,
        LAUNCH_ROME,
        LAUNCH_BUENOS_AIRES,
    };
    Q_ENUM(Milestone)

    /// The tokens belong to the game's account: each is the setting "attribution.tokens.<milestone>".
    static QString tokenOf(Milestone milestone);

    static bool IsEventSentBefore(const QString& token);
    void SendAdjustEvent(const QString& token) { SendEvent(token); }

private:
    void SendEvent(const QString& token) { run(SendEventAsync(token)); }
    static Routine SendEventAsync(QString token);
};
