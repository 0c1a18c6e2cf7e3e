/*
 * Starts the consent step and then the adverts, and passes the game's requests on to the AdManager
 * singleton. The order is kept by handing initAdManager to the consent manager as a callback
 * instead of calling it here. The static methods hold no state of their own.
 */
#include "monetisation/ads/my_ad_manager.h"

#include "core/progress/static_game_data_controller.h"
#include "core/services/sound_manager.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/consent/zelto_gdpr_manager.h"
#include "platform/platform.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::CustomizableScripts {
namespace {
// Reads the do-not-sell choice once, as a plain value, so it has to run after the consent step. A
// later turn of the switch does not change the value passed here.
void initAdManager()
{
    using namespace StaticGameDataController;
    // The gates are functions, so each call looks at the removal state of that moment. The same
    // gate serves for loading and for showing. None is set here for rewarded adverts.
    const auto allowsBanners = [] { return !IsAdsRemoved(Banners); };
    const auto allowsInterstitials = [] { return !IsAdsRemoved(Interstitials); };
    // True means an advert wants silence and pauses the music; false starts it again.
    const auto muteMusic = [](bool muted) { muted ? sound().PauseBgMusic() : sound().PlayBgMusic(); };
    AdManager::Instance()->Init(Core::AdManagerSettings(*platform().settings),
                                {.bannerPosition = AdManager::BannerPosition::BottomCenter,
                                 .bannerBackgroundColor = AdManager::clearWhite,
                                 .shouldLoadBannerViewGetter = allowsBanners,
                                 .shouldShowBannerViewGetter = allowsBanners,
                                 .shouldLoadInterstitialGetter = allowsInterstitials,
                                 .shouldShowInterstitialGetter = allowsInterstitials,
                                 .audioMuteStateSetter = muteMusic,
                                 .cmpDoNotSell = ZeltoGdprManager::IsDoNotSell()});
}
} // namespace

void MyAdManager::start()
{
    Log::info("MyAdManager Started...");
    // The callback carries the whole advert setup, so AdManager gets its settings and gates when
    // the consent manager calls it.
    ZeltoGdprManager::Instance()->Init(initAdManager);
}

bool MyAdManager::IsRewardedAdReady()
{
    return AdManager::Instance()->IsRewardedAdReady();
}

bool MyAdManager::IsInterstitialAdReady()
{
    return AdManager::Instance()->IsInterstitialAdReady();
}

bool MyAdManager::IsBannerViewVisible()
{
    return AdManager::Instance()->IsBannerViewVisible;
}

bool MyAdManager::ShouldDisplayBannerView()
{
    return AdManager::Instance()->ShouldDisplayBannerView;
}

void MyAdManager::ShowBanner()
{
    AdManager::Instance()->ShowBanner();
}

void MyAdManager::HideBanner()
{
    AdManager::Instance()->HideBanner();
}

void MyAdManager::DestroyBanner()
{
    AdManager::Instance()->DestroyBanner();
}

void MyAdManager::ShowInterstitial(Core::InterstitialCallback callback)
{
    AdManager::Instance()->ShowInterstitial(std::move(callback));
}

void MyAdManager::ShowRewardedAd(Core::RewardedCallback callback)
{
    // Calling an empty std::function throws, so a caller that wants no answer gets a function that
    // does nothing, and the code below can call it without a test.
    AdManager::Instance()->ShowRewardedAd(callback ? std::move(callback) : [](RewardedAdResult) {});
}

std::future<bool> MyAdManager::ShowInterstitialAsync(Core::InterstitialCallback callback)
{
    return AdManager::Instance()->ShowInterstitialAsync(std::move(callback));
}

std::future<RewardedAdResult> MyAdManager::ShowRewardedAdAsync(Core::RewardedCallback callback)
{
    return AdManager::Instance()->ShowRewardedAdAsync(std::move(callback));
}

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::CustomizableScripts
