#pragma once

#include "engine/game_component.h"
#include "monetisation/ads/ad_types.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::CustomizableScripts {

/// The game's door to the adverts. It runs the consent step, then starts `AdManager` with the game's gates.
/// Every callback may be empty, and is called exactly once.
class MyAdManager : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool IsRewardedAdReady();
    static bool IsInterstitialAdReady();
    static bool IsBannerViewVisible();
    static bool ShouldDisplayBannerView();

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();

    static void ShowInterstitial(Core::InterstitialCallback callback = {});
    static void ShowRewardedAd(Core::RewardedCallback callback = {});
    static std::future<bool> ShowInterstitialAsync(Core::InterstitialCallback callback = {});
    static std::future<RewardedAdResult> ShowRewardedAdAsync(Core::RewardedCallback callback = {});

protected:
    void wake() override { dontDestroyOnLoad = true; }
    void start() override;
};

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::CustomizableScripts

using ZeltoStudio::ZeltoLibs::AdsManager::CustomizableScripts::MyAdManager;
