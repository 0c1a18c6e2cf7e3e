/*
 * Links show requests to the network reports that settle them later. A full-screen request parks
 * its callback in a PendingRequest, and the report handlers answer it, while the banner keeps no
 * callback and speaks through its return value and the signals. The set of started formats decides
 * which reports are heard.
 */
#pragma once

#include "monetisation/ads/ad_types.h"
#include "monetisation/ads/load_retry.h"
#include "platform/mediation_network.h"

#include <optional>
#include <set>

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

/// The adapter of the first-choice network. It keeps one advert of each format loaded.
class MaxAdManager : public QObject {
    Q_OBJECT

public:
    /// Only the first call counts. A format that is left out starts at its first show request.
    void Init(Qt::Alignment bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
              std::optional<QColor> bannerBackgroundColor, MuteHook audioMuteStateSetter, bool cmpDoNotSell);
    void ShowMediationDebugger();

    bool TryShowBanner();
    void HideBanner();
    void DestroyBanner();

    bool IsInterstitialReady() const { return isReady(AdFormat::Interstitial); }
    // Asks the network directly, without a look at the initialization state, so call it once the
    // network is initialized.
    void LoadInterstitial() { load(AdFormat::Interstitial); }
    /// Answers true once the advert has been closed.
    void ShowInterstitial(InterstitialCallback callback);

    bool IsRewardedReady() const { return isReady(AdFormat::Rewarded); }
    void LoadRewardedAd() { load(AdFormat::Rewarded); }
    void ShowRewardedAd(RewardedCallback callback);

    // Follows the show, hide and destroy calls made here, not a report from the network.
    bool IsBannerAdVisible = false;

signals:
    void Initialized();
    void BannerAdInitialized();
    void BannerAdLoaded();
    void BannerAdLoadFailed();
    void BannerAdShown();
    void BannerAdDestroyed();
    void BannerAdClicked();
    void RewardedAdLoaded();
    void AdRevenuePaid(const QString& adUnitId, const AdImpression& impression);

private:
    bool isReady(AdFormat format) const;
    void load(AdFormat format);
    void initializeFormat(AdFormat format);
    void mute(bool muted) const;

    void onReport(AdFormat format, AdReport::Kind kind);
    void onBannerReport(AdReport::Kind kind);
    void onInterstitialReport(AdReport::Kind kind);
    void onRewardedReport(AdReport::Kind kind);

    InitState _initializationState = InitState::NotInitialized;
    // The banner leaves this set when it is destroyed; the other formats stay once they are in.
    std::set<AdFormat> _initializedFormats;
    // An entry comes into being at its first use, with no failures counted.
    std::map<AdFormat, LoadRetry> _retries;
    PendingRequest<bool> _interstitialShown;
    PendingRequest<RewardedAdResult> _rewardedAdCallback;
    // May be empty, and muting then does nothing.
    MuteHook _audioMuteStateSetter;
    bool _isBannerAdLoaded = false;
    bool _isRewarded = false;
    Qt::Alignment _bannerPosition;
    // Without a value the banner gets AdManager::clearWhite.
    std::optional<QColor> _bannerBackgroundColor;
};

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
