#pragma once

#include "core/services/singletons.h"
#include "platform/remote_config.h"

/// The six values of the remote configuration. They keep their defaults until a fetch succeeds.
class FirebaseRemoteConfigController : public GameComponent,
                                       public MonoSingleton<FirebaseRemoteConfigController> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The next game starts from the defaults again.
    ~FirebaseRemoteConfigController() override;

    static int InterstitialStartLevel();
    static QList<int> RateUsLevels();
    static bool IsCrossPromoEndEnabled();
    static bool IsShuffleButtonCentered();

    /// The integers of a comma-separated text. Pieces that are none are skipped.
    static QList<int> ParseStringToIntList(const QString& text);

    /// Registers the defaults and makes this launch's one fetch.
    void InitializeFirebase();

    bool IsFirebaseInitialized = false;

private:
    Routine registerDefaults();
    Routine FetchDataAsync();
    Routine FetchComplete(RemoteConfig::TaskOutcome outcome);
    static void SetData();
};
