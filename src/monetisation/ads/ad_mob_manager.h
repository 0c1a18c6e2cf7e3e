#pragma once

#include "monetisation/ads/rewarded_ad_element.h"

#include <list>

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

/// The adapter of the second network, whose reports all reach it through `ThreadDispatcher`.
class AdMobManager : public QObject {
    Q_OBJECT

public:
    AdMobManager();

    /// Only the first call counts. A format that is left out starts at its first show request.
    void Init(Qt::Alignment bannerViewPosition, bool initializeBannerView, bool initializeInterstitialAd);

    /// Makes a new banner view in place of the old one.
    void RequestBanner(Qt::Alignment position);
    bool TryShowBannerView();
    void HideBannerView();
    void DestroyBannerView();

    void RequestInterstitialAd();
    bool IsInterstitialReady() const { return _interstitialAd.isReady(); }
    /// Answers true once the advert has been closed.
    void ShowInterstitial(InterstitialCallback callback);

    bool IsRewardedAdReady() const;
    void ShowRewardedAd(const RewardedCallback& callback);

    bool IsBannerViewVisible = false;

signals:
    void Initialized();
    void BannerAdInitialized();
    void BannerViewLoaded();
    void BannerViewLoadFailed();
    void BannerViewShown();
    void BannerViewClicked();
    void BannerAdDestroyed();
    void BannerViewAdPaid();
    void InterstitialAdPaid();
    void RewardedAdLoaded();
    void RewardedAdPaid();

private:
    void onInitialized(bool initializeBannerView, bool initializeInterstitialAd);
    void dropBannerView();
    void onBannerReport(const AdReport& report);
    void onInterstitialReport(const AdReport& report);

    InitState _initializationState = InitState::NotInitialized;
    Qt::Alignment _bannerViewPosition;
    std::shared_ptr<BackfillBanner> _bannerView;
    bool _isBannerAdLoaded = false;
    LoadRetry _bannerRetry;
    FullScreenSlot _interstitialAd{AdFormat::Interstitial};
    PendingRequest<bool> _interstitialAdCallback;
    /// In the order in which they are asked.
    std::list<RewardedAdElement> _rewardedAdElements;
};

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
