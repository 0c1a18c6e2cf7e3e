/*
 * Subscribes the tunables to the remote settings, then starts analytics in a routine of its own.
 * When the analytics dependencies are available, that routine opens the gate for events, starts
 * the remote configuration and reports the tracking status. Otherwise the gate stays shut and
 * events are dropped.
 */
#include "core/services/remote_config_controller.h"

#include "core/services/firebase_remote_config_controller.h"
#include "platform/analytics.h"
#include "platform/preferences.h"
#include "platform/remote_settings.h"

namespace {
QString nameOf(Analytics::Dependencies status)
{
    return status == Analytics::Dependencies::Available ? "Available" : "Unavailable";
}
} // namespace

RemoteConfigController::~RemoteConfigController()
{
    tunables() = {};
    // The flag is static and outlives the component. Left set, it would let events through before
    // the next start has checked the dependencies.
    isFirebaseInitialized = false;
}

void RemoteConfigController::SendFirebaseData(const QString& eventName)
{
    if (!isFirebaseInitialized)
        return;
    try {
        platform().analytics->logEvent(eventName);
    } catch (const std::runtime_error& error) {
        Log::error(eventName + " eventi hata verdi " + error.what());
    }
}

void RemoteConfigController::start()
{
    platform().remoteSettings->subscribe(this, &HandleRemoteSettings);
    run(startAnalytics());
}

void RemoteConfigController::HandleRemoteSettings()
{
    Log::info("********** HandleRemoteSettings starts **********");
    tunables().takeFrom(*platform().remoteSettings);
    Log::info("********** HandleRemoteSettings ends **********");
}

Routine RemoteConfigController::startAnalytics()
{
    co_await nextFrame();
    const Analytics::Dependencies status = co_await platform().analytics->checkAndFixDependencies();
    if (status != Analytics::Dependencies::Available) {
        Log::error("Could not resolve all Firebase dependencies: " + nameOf(status));
        co_return;
    }
    Log::info("Firebase is ready=====================: " + nameOf(status));
    platform().analytics->setCollectionEnabled(true);
    isFirebaseInitialized = true;
    // Without such a component in the scene, analytics still runs.
    if (auto* configuration = FirebaseRemoteConfigController::Instance())
        configuration->InitializeFirebase();
    // Comes after the flag is set, or the event would be dropped and yet marked as sent.
    reportTrackingStatus();
}

void RemoteConfigController::reportTrackingStatus()
{
    // Needs a stored status and no mark of an earlier report. A stored `DENIED` goes out as
    // `att_status_denied`.
    if (!preferences().hasKey("TrackStatusChanged") || preferences().hasKey("TrackStatusSended"))
        return;
    SendFirebaseData("att_status_" + preferences().getString("TrackStatusChanged", "NULL").toLower());
    preferences().setInt("TrackStatusSended", 1);
}
