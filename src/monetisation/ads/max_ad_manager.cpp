/*
 * Drives the mediation network's banner, interstitial and rewarded adverts. Init subscribes to the
 * network's signals and starts it; the formats are set up once the network reports that it is
 * initialized, and show requests are turned down until then. Later reports come back through
 * onReport, which first updates the format's retry series and then hands the report to that
 * format's handler. The two full-screen handlers answer the callback stored by the show call, lift
 * the mute and load the next advert.
 */
#include "monetisation/ads/max_ad_manager.h"

#include "engine/log.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/platform.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {
namespace {
MediationNetwork& network()
{
    return *platform().mediation;
}

QString unitOf(AdFormat format)
{
    const AdManagerSettings& settings = AdManager::ADManagerSettings();
    if (format == AdFormat::Banner)
        return settings.MaxBannerAdUnitId();
    return format == AdFormat::Rewarded ? settings.MaxRewardedAdUnitId() : settings.MaxInterstitialAdUnitId();
}
} // namespace

void MaxAdManager::Init(Qt::Alignment bannerPosition, bool initializeBannerView,
                        bool initializeInterstitialAd, std::optional<QColor> bannerBackgroundColor,
                        MuteHook audioMuteStateSetter, bool cmpDoNotSell)
{
    // A second call must leave before the connects below, or each report would be handled twice.
    if (_initializationState != InitState::NotInitialized)
        return;
    _bannerPosition = bannerPosition;
    _initializationState = InitState::Initializing;
    _bannerBackgroundColor = bannerBackgroundColor;
    _audioMuteStateSetter = std::move(audioMuteStateSetter);

    // Subscribed here, and not with each format, so that a banner that is made again reports once.
    connect(&network(), &MediationNetwork::reported, this, &MaxAdManager::onReport);
    connect(&network(), &MediationNetwork::revenuePaid, this,
            [this](const AdImpression& impression) { emit AdRevenuePaid(impression.adUnitId, impression); });
    // The flags are captured by copy, because the signal may come after Init has returned and its
    // parameters are gone.
    connect(&network(), &MediationNetwork::initialized, this, [=, this] {
        if (initializeBannerView)
            initializeFormat(AdFormat::Banner);
        if (initializeInterstitialAd)
            initializeFormat(AdFormat::Interstitial);
        // Set up without a flag: ShowRewardedAd, unlike the banner and interstitial calls, has no
        // branch that would set its format up later.
        initializeFormat(AdFormat::Rewarded);
        // Set after the formats, so a slot that runs directly on BannerAdInitialized above still
        // finds the state Initializing, and TryShowBanner would return false to it.
        _initializationState = InitState::Initialized;
        emit Initialized();
    });

    // The key and the privacy choices go in before initialize(), so that the network has them when
    // it starts.
    network().setSdkKey(AdManager::ADManagerSettings().SDKKey());
    network().setHasUserConsent(true);
    network().setDoNotSell(cmpDoNotSell);
    network().setCreativeDebuggerEnabled(false);
    network().initialize();
}

void MaxAdManager::ShowMediationDebugger()
{
    if (_initializationState == InitState::Initialized)
        network().showMediationDebugger();
}

// A banner has to be created before it is loaded. Membership in _initializedFormats then lets the
// format's reports through onReport, and lets HideBanner and DestroyBanner reach the network.
void MaxAdManager::initializeFormat(AdFormat format)
{
    const bool isBanner = format == AdFormat::Banner;
    if (isBanner) {
        network().createBanner(unitOf(format), _bannerPosition);
        network().setBannerBackgroundColor(unitOf(format),
                                           _bannerBackgroundColor.value_or(AdManager::clearWhite));
    }
    load(format);
    _initializedFormats.insert(format);
    if (isBanner)
        emit BannerAdInitialized();
}

bool MaxAdManager::isReady(AdFormat format) const
{
    // The state is tested first, so the network is not asked about an advert before it has been
    // initialized.
    return _initializationState == InitState::Initialized && network().isReady(format, unitOf(format));
}

void MaxAdManager::load(AdFormat format)
{
    network().load(format, unitOf(format));
}

void MaxAdManager::mute(bool muted) const
{
    if (_audioMuteStateSetter)
        _audioMuteStateSetter(muted);
}

// Returns true only if this call showed the banner. After a false nothing here shows it later, not
// even when this call has just set the format up: the caller has to try again, for instance on
// BannerAdLoaded.
bool MaxAdManager::TryShowBanner()
{
    if (_initializationState != InitState::Initialized) {
        logTooEarly("MaxAdManager --> TryShowBanner", _initializationState);
        return false;
    }
    if (!_initializedFormats.contains(AdFormat::Banner)) {
        initializeFormat(AdFormat::Banner);
        return false;
    }
    if (!_isBannerAdLoaded) {
        Log::info("MaxAdManager --> TryShowBanner() --> Not loaded!");
        return false;
    }
    IsBannerAdVisible = true;
    network().show(AdFormat::Banner, unitOf(AdFormat::Banner));
    emit BannerAdShown();
    return true;
}

void MaxAdManager::HideBanner()
{
    // Before the consent step has handed over, the network must not be called at all.
    if (_initializedFormats.contains(AdFormat::Banner))
        network().hideBanner(unitOf(AdFormat::Banner));
    IsBannerAdVisible = false;
}

void MaxAdManager::DestroyBanner()
{
    // A retry left waiting would load a banner that has been destroyed.
    _retries[AdFormat::Banner].reset();
    _isBannerAdLoaded = false;
    IsBannerAdVisible = false;
    // erase() returns 1 if the banner was set up and 0 if not, so a second call leaves the network
    // alone but still emits the signal. With the format gone from the set, the next TryShowBanner
    // creates the banner afresh.
    if (_initializedFormats.erase(AdFormat::Banner))
        network().destroyBanner(unitOf(AdFormat::Banner));
    emit BannerAdDestroyed();
}

void MaxAdManager::ShowInterstitial(InterstitialCallback callback)
{
    if (_initializationState != InitState::Initialized) {
        Log::info("ShowInterstitial() --> Not initialized!");
    } else if (!_initializedFormats.contains(AdFormat::Interstitial)) {
        initializeFormat(AdFormat::Interstitial);
    } else if (!IsInterstitialReady()) {
        LoadInterstitial();
    } else {
        _interstitialShown.replace(std::move(callback), false);
        // Muted before the show, and unmuted by onInterstitialReport on a close or a failed
        // display.
        mute(true);
        network().show(AdFormat::Interstitial, unitOf(AdFormat::Interstitial));
        // The callback has been moved into _interstitialShown, so control must not reach the call
        // below. The other branches do reach it: they answer false at once, even where they have
        // just started a load.
        return;
    }
    callback(false);
}

void MaxAdManager::ShowRewardedAd(RewardedCallback callback)
{
    if (_initializationState != InitState::Initialized) {
        logTooEarly("ShowRewardedAd", _initializationState);
        callback(RewardedAdResult::NotInitialized);
    } else if (!IsRewardedReady()) {
        callback(RewardedAdResult::NotLoaded);
        // The caller has its NotLoaded by now; this load serves a later request.
        LoadRewardedAd();
    } else {
        _rewardedAdCallback.replace(std::move(callback), RewardedAdResult::Cancelled);
        // Cleared for each show. Left true by an earlier advert, it would keep the Cancelled
        // answer from being given when this one is closed early.
        _isRewarded = false;
        network().show(AdFormat::Rewarded, unitOf(AdFormat::Rewarded));
    }
}

void MaxAdManager::onReport(AdFormat format, AdReport::Kind kind)
{
    // Drops late reports for a banner that has been destroyed, since a failed load would otherwise
    // schedule a retry for it.
    if (!_initializedFormats.contains(format))
        return;
    if (kind == AdReport::Loaded)
        _retries[format].reset();
    else if (kind == AdReport::LoadFailed)
        _retries[format].schedule(this, [this, format] { load(format); });

    if (format == AdFormat::Banner)
        onBannerReport(kind);
    else if (format == AdFormat::Interstitial)
        onInterstitialReport(kind);
    else
        onRewardedReport(kind);
}

void MaxAdManager::onBannerReport(AdReport::Kind kind)
{
    if (kind == AdReport::Loaded) {
        _isBannerAdLoaded = true;
        emit BannerAdLoaded();
    } else if (kind == AdReport::LoadFailed) {
        _isBannerAdLoaded = false;
        emit BannerAdLoadFailed();
    } else if (kind == AdReport::Clicked) {
        emit BannerAdClicked();
    }
}

void MaxAdManager::onInterstitialReport(AdReport::Kind kind)
{
    // These two kinds end a show. Load results need nothing more here, as onReport has already
    // dealt with the retry.
    if (kind != AdReport::DisplayFailed && kind != AdReport::Closed)
        return;
    LoadInterstitial();
    mute(false);
    // Comes last, so the sound is back on when the callback runs. A close answers true, a failed
    // display false.
    _interstitialShown.answer(kind == AdReport::Closed);
}

void MaxAdManager::onRewardedReport(AdReport::Kind kind)
{
    switch (kind) {
    case AdReport::Loaded:
        emit RewardedAdLoaded();
        break;
    case AdReport::LoadFailed:
        _rewardedAdCallback.answer(RewardedAdResult::FailedToLoad);
        break;
    case AdReport::DisplayFailed:
        LoadRewardedAd();
        _rewardedAdCallback.answer(RewardedAdResult::FailedToDisplay);
        break;
    case AdReport::Displayed:
        mute(true);
        break;
    case AdReport::RewardEarned:
        _isRewarded = true;
        _rewardedAdCallback.answer(RewardedAdResult::Rewarded);
        break;
    case AdReport::Closed:
        LoadRewardedAd();
        mute(false);
        // A watched advert reports RewardEarned, which answers Rewarded and sets the flag, and
        // then Closed, which adds no answer. An advert closed early reports Closed with the flag
        // still false, and so answers Cancelled.
        if (!_isRewarded)
            _rewardedAdCallback.answer(RewardedAdResult::Cancelled);
        break;
    default:
        break;
    }
}

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
