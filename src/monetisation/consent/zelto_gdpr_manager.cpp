/*
 * Asks the consent platform for the player's status at start, shows its form when one is required,
 * and releases the advert start-up action. The platform's answers come back through
 * ThreadDispatcher before they touch the manager. Both the update's answer and the form's answer
 * can lead to InitAdManager, where a flag lets the action through once. Later on, GdprType picks
 * the privacy control that applies, and the show and open calls bring it up.
 */
#include "monetisation/consent/zelto_gdpr_manager.h"

#include "engine/scene_manager.h"
#include "monetisation/ads/thread_dispatcher.h"
#include "platform/consent_platform.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace ZeltoStudio::ZeltoLibs::GDPR {
namespace {
ConsentPlatform& consent()
{
    return *platform().consent;
}

void showLoadedPrivacyOptionsForm()
{
    consent().showPrivacyOptionsForm([](const QString& error) {
        if (!error.isEmpty())
            Log::error("Show privacy options form with error: " + error);
    });
}
} // namespace

ZeltoGdprManager* ZeltoGdprManager::Instance()
{
    // The QPointer turns null when the manager is destroyed, so a new one is then found or made
    // instead of a dangling one being returned.
    if (!_instance)
        _instance = frameLoop().components().find<ZeltoGdprManager>();
    if (!_instance) {
        _instance = new ZeltoGdprManager(&scenes());
        _instance->setObjectName("ZeltoGdprManager");
    }
    _instance->dontDestroyOnLoad = true;
    return _instance;
}

void ZeltoGdprManager::Init(std::function<void()> initAdManager)
{
    ThreadDispatcher::Init();
    // Stored before the update is requested: InitAdManager sets its flag even when the action is
    // empty, so an action stored later would not run.
    _initAdManager = std::move(initAdManager);
    const ConsentPlatform::Request request{
        .isUnderAgeOfConsent = false,
        .debugGeography = ConsentPlatform::DebugGeography::Eea,
        .testDeviceHashedIds =
            platform().settings->value("consent.testDeviceHashedIds").toVariant().toStringList()};
    consent().update(
        request, ThreadDispatcher::posting(this, [this](const QString& error) { onConsentUpdated(error); }));
    CloseCustomGdpr();
}

void ZeltoGdprManager::onConsentUpdated(const QString& error)
{
    // After a failed update no form is tried, and the adverts' start does not wait any longer.
    if (!error.isEmpty())
        return InitAdManager();
    consent().loadAndShowFormIfRequired(ThreadDispatcher::posting(this, [this](const QString& formError) {
        if (!formError.isEmpty() || consent().canRequestAds())
            InitAdManager();
    }));
    // If the platform already allows adverts, their start need not wait for the form's answer.
    // When the form's answer arrives as well, the second call does nothing.
    if (consent().canRequestAds())
        InitAdManager();
}

void ZeltoGdprManager::InitAdManager()
{
    if (!std::exchange(_isInitAdManagerCalled, true) && _initAdManager)
        ThreadDispatcher::AddAction(_initAdManager);
}

bool ZeltoGdprManager::IsDoNotSell()
{
    return preferences().getInt(DoNotSellKey) == 1;
}

void ZeltoGdprManager::setIsDoNotSell(bool doNotSell)
{
    if (doNotSell != IsDoNotSell())
        preferences().setInt(DoNotSellKey, doNotSell);
}

ZeltoGdprType ZeltoGdprManager::GdprType()
{
    const ConsentPlatform::Status status = consent().status();
    // The region is asked only after NotRequired, and the first such question may start a web
    // lookup.
    if (status == ConsentPlatform::Status::Obtained)
        return ZeltoGdprType::Default;
    if (status == ConsentPlatform::Status::NotRequired && Instance()->m_region.IsCustomGdprRegion())
        return ZeltoGdprType::Custom;
    return ZeltoGdprType::None;
}

void ZeltoGdprManager::ShowPrivacyOptionsForm()
{
    // Without a loaded form, the form is loaded first and shown from the load's answer, so it can
    // appear some time after this returns.
    if (consent().isFormAvailable())
        return showLoadedPrivacyOptionsForm();
    consent().loadForm(ThreadDispatcher::posting(Instance(), [](const QString& error) {
        if (error.isEmpty())
            showLoadedPrivacyOptionsForm();
        else
            Log::error("Loading consent form with error: " + error);
    }));
}

void ZeltoGdprManager::OpenCustomGdpr()
{
    if (CustomGdpr* panel = Instance()->customGdpr)
        panel->Open();
}

void ZeltoGdprManager::CloseCustomGdpr()
{
    if (CustomGdpr* panel = Instance()->customGdpr)
        panel->Close();
}

} // namespace ZeltoStudio::ZeltoLibs::GDPR
