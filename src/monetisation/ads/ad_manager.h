#pragma once

#include "monetisation/ads/ad_manager_settings.h"
#include "monetisation/ads/ad_mob_manager.h"
#include "monetisation/ads/max_ad_manager.h"

#include <QPointer>

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

/// One front for the two advert networks: MAX is asked first, and AdMob fills in. Every show request gets
/// exactly one answer, on the main thread. Before `Init` no network is touched.
class AdManager : public QObject {
    Q_OBJECT

public:
    using RewardedAdResult = Core::RewardedAdResult;
    using InitState = Core::InitState;
    using BannerPosition = Core::BannerPosition;
    /// An empty gate is open.
    using Gate = std::function<bool()>;

    /// What the game decides.
    struct Options {
        BannerPosition bannerPosition = BannerPosition::BottomCenter;
        std::optional<QColor> bannerBackgroundColor{};
        Gate shouldLoadBannerViewGetter{};
        Gate shouldShowBannerViewGetter{};
        Gate shouldLoadInterstitialGetter{};
        Gate shouldShowInterstitialGetter{};
        /// The least real time between two interstitials.
        std::function<std::chrono::seconds()> interstitialShowIntervalGetter{};
        MuteHook audioMuteStateSetter{};
        bool cmpDoNotSell = false;
    };

    static constexpr QColor clearWhite{255, 255, 255, 0};

    /// Made when first asked for, and lives as long as the game.
    static AdManager* Instance();
    /// Those given to `Init`.
    static const AdManagerSettings& ADManagerSettings() { return Instance()->_settings.value(); }

    /// Only the first call counts.
    void Init(const AdManagerSettings& settings, Options options);

    /// With no banner at hand, the first one that loads is shown.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    bool ShouldShowInterstitial() const;
    bool IsInterstitialAdReady() const;
    /// The callback may be empty.
    void ShowInterstitial(InterstitialCallback interstitialCallback);
    std::future<bool> ShowInterstitialAsync(InterstitialCallback alsoTell = {});

    bool IsRewardedAdReady() const;
    void ShowRewardedAd(RewardedCallback onComplete);
    std::future<RewardedAdResult> ShowRewardedAdAsync(RewardedCallback alsoTell = {});

    /// Whether the last `ShowBanner` had a banner at hand.
    bool IsBannerViewVisible = false;
    /// Whether a banner is wanted.
    bool ShouldDisplayBannerView = false;

signals:
    void MaxAdInitialized();
    void AdMobInitialized();
    void BannerAdShown();
    void BannerAdHidden();
    void BannerAdClicked();
    void AnyBannerAdLoadFailed();
    void AdMobBannerAdLoadFailed();
    void MaxBannerAdLoadFailed();
    void InterstitialAdClosed();
    void RewardedAdLoaded();

private:
    using QObject::QObject;

    void subscribeToMax();
    void subscribeToAdMob();
    void OnMaxAdRevenuePaid(const QString& adUnitId, const AdImpression& impression);
    bool usesInterstitialBackfill() const;

    static inline QPointer<AdManager> _instance;

    std::optional<AdManagerSettings> _settings;
    Options _options;
    /// When a MAX interstitial last closed, on unscaled time.
    std::optional<Seconds> _lastInterstitialShownTime;
    MaxAdManager _maxAdManager;
    AdMobManager _adMobManager;
};

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core

using ZeltoStudio::ZeltoLibs::AdsManager::Core::AdManager;
