/*
 * Decides which network serves a request and passes the outcome back to the game. `Init` stores
 * the settings and options, connects the adapters' signals and then starts both adapters. Banners
 * follow a wish: `ShowBanner` records that one is wanted, and the load handlers put up a banner
 * that arrives later. Interstitials and rewarded adverts carry a callback instead, which is handed
 * on to AdMob when MAX could not show its advert. The game's gates are asked again at a show
 * request, so their answers may change while it runs.
 */
#include "monetisation/ads/ad_manager.h"

#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "platform/analytics.h"
#include "platform/platform.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {
namespace {
struct NetworkPositions {
    Qt::Alignment max;
    Qt::Alignment adMob;
};

// The networks differ only at CenterLeft and CenterRight, where AdMob gets the plain centre. A new
// `BannerPosition` needs a row here, as `Init` looks it up with `at`, which throws for a missing
// key.
const std::map<BannerPosition, NetworkPositions> bannerPositions = {
    {BannerPosition::TopLeft, {Qt::AlignTop | Qt::AlignLeft, Qt::AlignTop | Qt::AlignLeft}},
    {BannerPosition::TopCenter, {Qt::AlignTop | Qt::AlignHCenter, Qt::AlignTop | Qt::AlignHCenter}},
    {BannerPosition::TopRight, {Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignRight}},
    {BannerPosition::Centered, {Qt::AlignCenter, Qt::AlignCenter}},
    {BannerPosition::CenterLeft, {Qt::AlignVCenter | Qt::AlignLeft, Qt::AlignCenter}},
    {BannerPosition::CenterRight, {Qt::AlignVCenter | Qt::AlignRight, Qt::AlignCenter}},
    {BannerPosition::BottomLeft, {Qt::AlignBottom | Qt::AlignLeft, Qt::AlignBottom | Qt::AlignLeft}},
    {BannerPosition::BottomCenter, {Qt::AlignBottom | Qt::AlignHCenter, Qt::AlignBottom | Qt::AlignHCenter}},
    {BannerPosition::BottomRight, {Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignRight}},
};

bool isOpen(const AdManager::Gate& gate)
{
    // The emptiness test must come first, since calling an empty std::function throws.
    return !gate || gate();
}

/// Makes a request whose answer can be awaited.
template <class Result>
std::future<Result> awaitable(AdManager* manager, void (AdManager::*show)(std::function<void(Result)>),
                              std::function<void(Result)> alsoTell)
{
    // The promise is shared because a std::function must be copyable and a promise is not. It can
    // be set only once; a second answer would make `set_value` throw. As answers come on the main
    // thread, blocking there on the future would hold back the very answer it waits for.
    const auto promise = std::make_shared<std::promise<Result>>();
    (manager->*show)([=](Result result) {
        promise->set_value(result);
        if (alsoTell)
            alsoTell(result);
    });
    return promise->get_future();
}
} // namespace

AdManager* AdManager::Instance()
{
    // The scene manager owns the object. Should it delete it, the QPointer turns null and the next
    // call makes a new manager, which has no settings until its own `Init`.
    if (!_instance) {
        _instance = new AdManager(&scenes());
        _instance->setObjectName("AdManager");
    }
    return _instance;
}

void AdManager::Init(const AdManagerSettings& settings, Options options)
{
    if (_settings)
        return;
    // Stored before the networks start, because `usesInterstitialBackfill` below and the AdMob
    // adapter, once initialized, both read the settings from here.
    _settings.emplace(settings);
    _options = std::move(options);
    const bool initializeBannerView = isOpen(_options.shouldLoadBannerViewGetter);
    const bool initializeInterstitial = isOpen(_options.shouldLoadInterstitialGetter);

    // Connected before either adapter starts, so that a signal sent during its start is not
    // missed.
    subscribeToMax();
    subscribeToAdMob();
    const NetworkPositions position = bannerPositions.at(_options.bannerPosition);
    _adMobManager.Init(position.adMob, initializeBannerView,
                       usesInterstitialBackfill() && initializeInterstitial);
    _maxAdManager.Init(position.max, initializeBannerView, initializeInterstitial,
                       _options.bannerBackgroundColor, _options.audioMuteStateSetter, _options.cmpDoNotSell);
}

void AdManager::subscribeToMax()
{
    const MaxAdManager* max = &_maxAdManager;
    connect(max, &MaxAdManager::Initialized, this, &AdManager::MaxAdInitialized);
    connect(max, &MaxAdManager::AdRevenuePaid, this, &AdManager::OnMaxAdRevenuePaid);
    connect(max, &MaxAdManager::BannerAdLoaded, this, [this] {
        // A MAX banner that loads after AdMob has filled in takes over the place. When no banner
        // is wanted, the load changes nothing on the screen.
        if (!ShouldDisplayBannerView)
            return;
        if (!_maxAdManager.IsBannerAdVisible)
            _maxAdManager.TryShowBanner();
        _adMobManager.HideBannerView();
    });
    connect(max, &MaxAdManager::BannerAdLoadFailed, this, &AdManager::AnyBannerAdLoadFailed);
    connect(max, &MaxAdManager::BannerAdLoadFailed, this, &AdManager::MaxBannerAdLoadFailed);
    // Covers the other ways in which a MAX banner can appear, so that AdMob's does not stay up
    // beside it.
    connect(max, &MaxAdManager::BannerAdShown, &_adMobManager, &AdMobManager::HideBannerView);
    connect(max, &MaxAdManager::BannerAdShown, this, &AdManager::BannerAdShown);
    connect(max, &MaxAdManager::BannerAdClicked, this, &AdManager::BannerAdClicked);
    connect(max, &MaxAdManager::RewardedAdLoaded, this, &AdManager::RewardedAdLoaded);

    connect(platform().mediation.get(), &MediationNetwork::reported, this,
            [this](AdFormat format, AdReport::Kind kind) {
                if (format != AdFormat::Interstitial || kind != AdReport::Closed)
                    return;
                // The interval runs from the closing, not from the opening, so the time spent
                // watching does not count towards it.
                _lastInterstitialShownTime = frameLoop().unscaledTime();
                emit InterstitialAdClosed();
            });
}

void AdManager::subscribeToAdMob()
{
    const AdMobManager* adMob = &_adMobManager;
    connect(adMob, &AdMobManager::Initialized, this, &AdManager::AdMobInitialized);
    connect(adMob, &AdMobManager::BannerViewLoaded, this, [this] {
        // AdMob only fills an empty place: its late banner stays hidden while either network
        // already shows one.
        if (ShouldDisplayBannerView && !_adMobManager.IsBannerViewVisible && !_maxAdManager.IsBannerAdVisible)
            _adMobManager.TryShowBannerView();
    });
    connect(adMob, &AdMobManager::BannerViewLoadFailed, this, &AdManager::AnyBannerAdLoadFailed);
    connect(adMob, &AdMobManager::BannerViewLoadFailed, this, &AdManager::AdMobBannerAdLoadFailed);
    connect(adMob, &AdMobManager::BannerViewShown, this, &AdManager::BannerAdShown);
    connect(adMob, &AdMobManager::BannerViewClicked, this, &AdManager::BannerAdClicked);
    connect(adMob, &AdMobManager::RewardedAdLoaded, this, &AdManager::RewardedAdLoaded);
}

void AdManager::ShowBanner()
{
    // Once a banner is wanted, further calls do nothing until `HideBanner` or `DestroyBanner`
    // withdraws the wish, even if no banner has loaded yet.
    if (!isOpen(_options.shouldLoadBannerViewGetter) || !isOpen(_options.shouldShowBannerViewGetter) ||
        IsBannerViewVisible || ShouldDisplayBannerView)
        return;
    // Set before the networks are asked, so that the load handlers see the wish. AdMob is asked
    // only when MAX returns false; if it has no view yet, that call also starts loading one.
    ShouldDisplayBannerView = true;
    IsBannerViewVisible = _maxAdManager.TryShowBanner() || _adMobManager.TryShowBannerView();
}

void AdManager::HideBanner()
{
    _maxAdManager.HideBanner();
    _adMobManager.HideBannerView();
    // Withdrawing the wish keeps a banner that is still loading from appearing when it arrives.
    IsBannerViewVisible = ShouldDisplayBannerView = false;
    emit BannerAdHidden();
}

void AdManager::DestroyBanner()
{
    _maxAdManager.DestroyBanner();
    _adMobManager.DestroyBannerView();
    IsBannerViewVisible = ShouldDisplayBannerView = false;
}

bool AdManager::ShouldShowInterstitial() const
{
    if (!isOpen(_options.shouldLoadInterstitialGetter) || !isOpen(_options.shouldShowInterstitialGetter))
        return false;
    // Without an interval, or before the first closing, nothing has to be waited for. With an
    // interval of 30 seconds and a closing at 100, a request at 125 is refused and one at 130 is
    // let through.
    if (!_options.interstitialShowIntervalGetter || !_lastInterstitialShownTime)
        return true;
    return frameLoop().unscaledTime() - *_lastInterstitialShownTime >=
           _options.interstitialShowIntervalGetter();
}

bool AdManager::usesInterstitialBackfill() const
{
    return _settings && _settings->IsAdMobInterstitialBackFillUse();
}

bool AdManager::IsInterstitialAdReady() const
{
    // A ready advert alone is not enough: closed gates or an interval still running make this
    // false too.
    return ShouldShowInterstitial() && (_maxAdManager.IsInterstitialReady() ||
                                        (usesInterstitialBackfill() && _adMobManager.IsInterstitialReady()));
}

void AdManager::ShowInterstitial(InterstitialCallback interstitialCallback)
{
    // An empty callback becomes one that does nothing, so the paths below can call it without a
    // test.
    const InterstitialCallback answer = interstitialCallback ? std::move(interstitialCallback) : [](bool) {};
    if (!ShouldShowInterstitial())
        return answer(false);
    _maxAdManager.ShowInterstitial([this, answer](bool shown) {
        // A false from MAX is not passed on while the backfill is in use; AdMob then gives the
        // answer in its place. Either way the caller hears from one branch only.
        if (!shown && usesInterstitialBackfill())
            _adMobManager.ShowInterstitial(answer);
        else
            answer(shown);
    });
}

std::future<bool> AdManager::ShowInterstitialAsync(InterstitialCallback alsoTell)
{
    return awaitable(this, &AdManager::ShowInterstitial, std::move(alsoTell));
}

bool AdManager::IsRewardedAdReady() const
{
    return _maxAdManager.IsRewardedReady() || _adMobManager.IsRewardedAdReady();
}

void AdManager::ShowRewardedAd(RewardedCallback onComplete)
{
    _maxAdManager.ShowRewardedAd([this, onComplete = std::move(onComplete)](RewardedAdResult result) {
        // Rewarded and Cancelled are final. The other results, such as NotLoaded or
        // FailedToDisplay, send the request on to AdMob. Unlike in `ShowInterstitial`, the
        // callback is called untested, so it must not be empty.
        if (result == RewardedAdResult::Rewarded || result == RewardedAdResult::Cancelled)
            onComplete(result);
        else
            _adMobManager.ShowRewardedAd(onComplete);
    });
}

std::future<RewardedAdResult> AdManager::ShowRewardedAdAsync(RewardedCallback alsoTell)
{
    return awaitable(this, &AdManager::ShowRewardedAd, std::move(alsoTell));
}

void AdManager::OnMaxAdRevenuePaid(const QString& adUnitId, const AdImpression& impression)
{
    // This runs as a slot, and Qt does not support exceptions that leave one. A runtime error in
    // the analytics therefore ends in the log.
    try {
        platform().analytics->logEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                         {"ad_source", impression.networkName},
                                                         {"ad_unit_name", adUnitId},
                                                         {"ad_format", impression.format},
                                                         {"value", impression.revenue},
                                                         {"currency", "USD"}});
    } catch (const std::runtime_error& error) {
        Log::error(QString("%1 --> %2() --> %3").arg("AdManager", "OnMaxAdRevenuePaid", error.what()));
    }
}

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
