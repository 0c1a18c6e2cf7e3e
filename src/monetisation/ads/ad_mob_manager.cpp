/*
 * Runs the backfill network's banner, interstitial and rewarded adverts. `Init` starts the
 * network, and `onInitialized` makes the first requests once the network has answered; until then
 * the show methods refuse. The banner view is managed here, the interstitial lives in a
 * `FullScreenSlot`, and rewarded requests go through a list of elements. The network's reports are
 * posted through `ThreadDispatcher` before they touch any of this state.
 */
#include "monetisation/ads/ad_mob_manager.h"

#include "monetisation/ads/ad_manager.h"
#include "monetisation/ads/thread_dispatcher.h"
#include "platform/platform.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {
namespace {
BackfillNetwork& network()
{
    return *platform().backfill;
}
} // namespace

AdMobManager::AdMobManager()
{
    connect(&_interstitialAd, &FullScreenSlot::reported, this, &AdMobManager::onInterstitialReport);
}

void AdMobManager::Init(Qt::Alignment bannerViewPosition, bool initializeBannerView,
                        bool initializeInterstitialAd)
{
    if (_initializationState != InitState::NotInitialized)
        return;
    // Set before the network is called, so a second `Init` is turned away while the first is still
    // under way.
    _initializationState = InitState::Initializing;
    _bannerViewPosition = bannerViewPosition;
    network().setPausesAppInBackground(true);
    network().setChildDirectedTreatment(std::nullopt);
    network().initialize(ThreadDispatcher::posting(
        this, [=, this] { onInitialized(initializeBannerView, initializeInterstitialAd); }));
}

void AdMobManager::onInitialized(bool initializeBannerView, bool initializeInterstitialAd)
{
    _initializationState = InitState::Initialized;
    if (initializeBannerView)
        RequestBanner(_bannerViewPosition);
    if (initializeInterstitialAd)
        RequestInterstitialAd();
    const AdManagerSettings& settings = AdManager::ADManagerSettings();
    // A std::list does not move its elements, so the first keeps its address when the second is
    // added. The order is also the order of asking.
    _rewardedAdElements.emplace_back().InitRewardedElement(this, settings.AdMobRewardedAdUnitId());
    if (settings.IsAdMob2NdRewardedBackFillUse())
        _rewardedAdElements.emplace_back().InitRewardedElement(this, settings.AdMobRewardedAdUnitIdSecond());
    emit Initialized();
}

void AdMobManager::RequestBanner(Qt::Alignment position)
{
    Log::info("Creating banner view.");
    // Also clears the loaded and visible flags, which belonged to the old view.
    dropBannerView();
    _bannerView = network().createBanner(AdManager::ADManagerSettings().AdMobBannerAdUnitId(),
                                         network().adaptiveBannerSize(), position);
    _bannerView->setListener(
        ThreadDispatcher::posting(this, [this, sender = std::weak_ptr(_bannerView)](const AdReport& report) {
            // A report may still be queued when its view is destroyed; the expired pointer then
            // drops it, so it is not taken for news of the next view. A strong pointer here would
            // let the view keep itself alive through its own listener.
            if (!sender.expired())
                onBannerReport(report);
        }));
    Log::info("Banner view created.");

    Log::info("Loading banner ad.");
    // Hiding it only when the news of the load has come over would let it flash up for a frame.
    _bannerView->hide();
    _bannerView->load();
    emit BannerAdInitialized();
}

void AdMobManager::onBannerReport(const AdReport& report)
{
    switch (report.kind) {
    case AdReport::Loaded:
        Log::info("Banner view loaded an ad with response : " + _bannerView->responseInfo());
        _bannerRetry.reset();
        // Must be set before `BannerViewLoaded` is emitted: `AdManager` answers that signal with
        // `TryShowBannerView`, which refuses while this is false.
        _isBannerAdLoaded = true;
        if (!IsBannerViewVisible)
            _bannerView->hide();
        emit BannerViewLoaded();
        break;
    case AdReport::LoadFailed:
        Log::info("Banner view failed to load an ad with error : " + report.detail);
        _isBannerAdLoaded = false;
        // The retry builds a whole new view at the same position instead of loading the old one
        // again.
        _bannerRetry.schedule(this, [this] { RequestBanner(_bannerViewPosition); });
        emit BannerViewLoadFailed();
        break;
    case AdReport::Clicked:
        emit BannerViewClicked();
        break;
    case AdReport::Paid:
        Log::info(QString("Banner view paid %1 %2.").arg(report.amount).arg(report.detail));
        emit BannerViewAdPaid();
        break;
    default:
        break;
    }
}

bool AdMobManager::TryShowBannerView()
{
    if (_initializationState != InitState::Initialized) {
        logTooEarly("AdMobManager --> TryShowBannerView", _initializationState);
        return false;
    }
    // There is no view when the banner was left out of `Init` or has been destroyed. The false
    // answer only means not yet: `BannerViewLoaded` follows if the load succeeds.
    if (!_bannerView) {
        RequestBanner(_bannerViewPosition);
        return false;
    }
    if (!_isBannerAdLoaded) {
        Log::info("AdMobManager --> TryShowBannerView() --> Not loaded!");
        return false;
    }
    IsBannerViewVisible = true;
    _bannerView->show();
    emit BannerViewShown();
    return true;
}

void AdMobManager::HideBannerView()
{
    if (_bannerView)
        _bannerView->hide();
    IsBannerViewVisible = false;
}

void AdMobManager::DestroyBannerView()
{
    _bannerRetry.reset();
    dropBannerView();
}

void AdMobManager::dropBannerView()
{
    // The flags are cleared even without a view, but `BannerAdDestroyed` is sent only when there
    // was one to drop.
    _isBannerAdLoaded = false;
    IsBannerViewVisible = false;
    if (!_bannerView)
        return;
    _bannerView.reset();
    emit BannerAdDestroyed();
}

void AdMobManager::RequestInterstitialAd()
{
    _interstitialAd.request(AdManager::ADManagerSettings().AdMobInterstitialAdUnitId());
}

void AdMobManager::ShowInterstitial(InterstitialCallback callback)
{
    if (_initializationState != InitState::Initialized) {
        Log::info("ShowInterstitial() --> Not initialized!");
        callback(false);
    } else if (!IsInterstitialReady()) {
        // This request is lost, but the load it starts can serve a later one. A load already
        // running is left alone by the slot.
        RequestInterstitialAd();
        callback(false);
    } else {
        // The callback must be in place before the advert is shown, as the closing report answers
        // it. One still pending from before is told false.
        _interstitialAdCallback.replace(std::move(callback), false);
        _interstitialAd.show();
    }
}

void AdMobManager::onInterstitialReport(const AdReport& report)
{
    const bool wasClosed = report.kind == AdReport::Closed;
    if (wasClosed)
        Log::info("Interstitial ad full screen content closed.");
    if (wasClosed || report.kind == AdReport::DisplayFailed) {
        // The slot ignores requests while its advert is in use, so it must be emptied before the
        // next load. The answer comes last, when that load has been requested and a callback may
        // ask for another advert.
        _interstitialAd.destroy();
        RequestInterstitialAd();
        _interstitialAdCallback.answer(wasClosed);
    } else if (report.kind == AdReport::Paid) {
        emit InterstitialAdPaid();
    }
}

bool AdMobManager::IsRewardedAdReady() const
{
    return std::ranges::any_of(_rewardedAdElements, &RewardedAdElement::IsRewardedAdReady);
}

void AdMobManager::ShowRewardedAd(const RewardedCallback& callback)
{
    if (_initializationState != InitState::Initialized) {
        logTooEarly("ShowRewardedAd", _initializationState);
        return callback(RewardedAdResult::NotInitialized);
    }
    for (RewardedAdElement& element : _rewardedAdElements) {
        // The first element to return true takes over the callback and ends the search, so that no
        // second element answers it as well.
        if (element.ShowRewardedAd(callback))
            return;
    }
    callback(RewardedAdResult::NotLoaded);
}

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
