/*
 * Holds the settings in one file-wide object that the static getters read at any moment, whether
 * or not a fetch has happened. `InitializeFirebase` hands the built-in values to the service as
 * its defaults and starts a fetch. Once that has succeeded, the fetched values are activated and
 * copied over the object. After a failed fetch the reason is at most logged, and the object stays
 * as it was.
 */
#include "core/services/firebase_remote_config_controller.h"

#include "platform/platform.h"

namespace {
constexpr auto AndroidInterstitialStartLevelKey = "and_interstitial_startlevel";
constexpr auto AndroidRateUsLevelsKey = "and_showlevel_rateus";
constexpr auto IOSInterstitialStartLevelKey = "ios_interstitial_startlevel";
constexpr auto IOSRateUsLevelsKey = "ios_showlevel_rateus";
constexpr auto CrossPromoEndEnabledKey = "show_crosspromo_levelend";
constexpr auto ShuffleButtonCenteredKey = "shuffle_centered";

struct Values {
    /// Visits each value with its remote key.
    template <class Visit>
    void forEach(Visit visit)
    {
        // This list serves both directions: registering the defaults and reading the fetched
        // values. A new setting needs a key, a field and a line here, and its type must suit both
        // visitors.
        visit(AndroidInterstitialStartLevelKey, _androidInterstitialStartLevel);
        visit(AndroidRateUsLevelsKey, _androidRateUsLevels);
        visit(IOSInterstitialStartLevelKey, _iosInterstitialStartLevel);
        visit(IOSRateUsLevelsKey, _iosRateUsLevels);
        visit(CrossPromoEndEnabledKey, _isCrossPromoEndEnabled);
        visit(ShuffleButtonCenteredKey, _isShuffleButtonCentered);
    }

    int _androidInterstitialStartLevel = 7;
    QString _androidRateUsLevels = "4,14,24";
    int _iosInterstitialStartLevel = 7;
    QString _iosRateUsLevels = "4,14,24";
    bool _isCrossPromoEndEnabled = false;
    bool _isShuffleButtonCentered = true;
} values;

QString shown(const QVariant& value)
{
    // A variant's own text for a boolean is the lower-case `true` or `false`, so booleans are
    // spelled out here.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "True" : "False";
    return value.toString();
}

RemoteConfig& service()
{
    return *platform().remoteConfig;
}
} // namespace

FirebaseRemoteConfigController::~FirebaseRemoteConfigController()
{
    // The object outlives the component, so without this reset the fetched values would still be
    // in force for the next one.
    values = {};
}

int FirebaseRemoteConfigController::InterstitialStartLevel()
{
    return values._androidInterstitialStartLevel;
}

QList<int> FirebaseRemoteConfigController::RateUsLevels()
{
    return ParseStringToIntList(values._androidRateUsLevels);
}

bool FirebaseRemoteConfigController::IsCrossPromoEndEnabled()
{
    return values._isCrossPromoEndEnabled;
}

bool FirebaseRemoteConfigController::IsShuffleButtonCentered()
{
    return values._isShuffleButtonCentered;
}

QList<int> FirebaseRemoteConfigController::ParseStringToIntList(const QString& text)
{
    QList<int> numbers;
    // The text `4,x,24` gives 4 and 24. An empty text splits into one empty piece, which is no
    // number, so the list comes out empty.
    for (const QString& piece : text.split(',')) {
        bool isNumber = false;
        if (const int number = piece.toInt(&isNumber); isNumber)
            numbers.append(number);
    }
    return numbers;
}

void FirebaseRemoteConfigController::InitializeFirebase()
{
    run(registerDefaults());
    run(FetchDataAsync());
}

Routine FirebaseRemoteConfigController::registerDefaults()
{
    QVariantMap defaults;
    values.forEach([&](const char* key, const auto& value) { defaults.insert(key, value); });
    co_await service().setDefaults(defaults);
    Log::info("RemoteConfig configured and ready!");
    // Tells that the defaults are registered, not that a fetch has succeeded.
    IsFirebaseInitialized = true;
}

Routine FirebaseRemoteConfigController::FetchDataAsync()
{
    Log::info("Fetching data...");
    const RemoteConfig::TaskOutcome outcome = co_await service().fetch(0s);
    co_await FetchComplete(outcome);
}

Routine FirebaseRemoteConfigController::FetchComplete(RemoteConfig::TaskOutcome outcome)
{
    if (outcome == RemoteConfig::TaskOutcome::Cancelled)
        Log::info("Fetch canceled.");
    else if (outcome == RemoteConfig::TaskOutcome::Faulted)
        Log::info("Fetch encountered an error.");
    else
        Log::info("Fetch completed successfully!");

    // The outcome above is only logged. What happens next depends on the service's own record of
    // its last fetch.
    const RemoteConfig::FetchInfo info = service().info();
    if (info.lastFetchStatus == RemoteConfig::FetchStatus::Success) {
        // Activation has to come before `SetData`, because fetched values are served only once
        // they are activated.
        co_await service().activate();
        SetData();
        Log::info(
            QString("Remote data loaded and ready (last fetch time %1).").arg(info.fetchTime.toString()));
    } else if (info.lastFetchStatus == RemoteConfig::FetchStatus::Pending) {
        Log::info("Latest Fetch call still pending.");
    } else if (info.lastFetchFailureReason == RemoteConfig::FailureReason::Throttled) {
        Log::info("Fetch throttled until " + info.throttledEndTime.toString());
    } else if (info.lastFetchFailureReason == RemoteConfig::FailureReason::Error) {
        Log::info("Fetch failed for unknown reason");
    }
}

void FirebaseRemoteConfigController::SetData()
{
    Log::info("Current FirebaseRemoteConfigController Data:");
    // `T` is the field's own type (int, QString or bool), so the field decides how the remote
    // value is converted.
    values.forEach([]<class T>(const char* key, T& value) {
        value = service().value(key).value<T>();
        Log::info(QString("%1:%2").arg(key, shown(value)));
    });
}
