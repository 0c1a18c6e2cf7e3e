/*
 * Plays the part of an advertising network: it answers starts and loads through the courier after
 * a latency, and puts adverts on the sandbox screen as views. The service's switch is read once in
 * each of these calls, so flipping it doesn't change an answer already on its way. Reports about a
 * shown advert go straight to the listener, first from within the show call and later from the
 * view's chosen signal.
 */
#include "platform/sandbox/sandbox_advertiser.h"

#include "engine/log.h"
#include "engine/routine.h"
#include "engine/spawn.h"
#include "platform/settings.h"

namespace {
constexpr auto secondsLeft = "secondsLeft";
const AdReport payment{AdReport::Paid, "USD", SandboxAdvertiser::revenuePerImpression};

// Writes the remaining time into the view once a second and sets the flag at zero. With 3 seconds
// the view is given 2, 1 and 0; with 0 the loop is skipped and the advert counts as ended without
// a wait.
Routine countDown(SandboxView* view, int seconds, std::shared_ptr<bool> hasEnded)
{
    while (seconds > 0) {
        co_await waitUnscaled(1s);
        view->setProperty(secondsLeft, --seconds);
    }
    *hasEnded = true;
}
} // namespace

SandboxAdvertiser::SandboxAdvertiser(const Sandbox& sandbox, SandboxScreen& screen, const QString& service,
                                     QString title)
    : m_sandbox(sandbox), m_screen(screen), m_service(service), m_title(std::move(title)),
      m_courier(sandbox, service)
{
}

QString SandboxAdvertiser::nameOf(AdFormat format)
{
    // The format's number is the index into the list, so the names have to keep the order of
    // AdFormat.
    return QStringList{"banner", "interstitial", "rewarded"}[int(format)];
}

SandboxAdvertiser::Banner SandboxAdvertiser::noBanner()
{
    // The deleter is a function pointer, so a Banner can't be default-constructed; an empty one
    // has to name its deleter too, which is never called for null.
    return {nullptr, destroyItem};
}

void SandboxAdvertiser::note(const QString& call) const
{
    Log::info(QString("Test %1: %2").arg(m_service, call));
}

void SandboxAdvertiser::initialize(std::function<void()> onInitialized)
{
    note("initialize");
    // A stalled start drops the callback for good. Fail and Refuse still start normally and show
    // their effect later, in load and in showFullScreen.
    if (m_sandbox.behaviour(m_service) != Behaviour::Stall)
        m_courier.afterLatency(std::move(onInitialized));
}

void SandboxAdvertiser::load(AdFormat format, const QString& unit, std::function<void(bool)> onDone)
{
    note(QString("load %1 %2").arg(nameOf(format), unit));
    if (format == AdFormat::Banner)
        m_screen.holdBannerType();
    const Behaviour behaviour = m_sandbox.behaviour(m_service);
    // An empty unit gets no fill even when the network works, while Refuse does fill, so that the
    // failure comes at display time.
    const bool isFilled = behaviour != Behaviour::Fail && !unit.isEmpty();
    if (behaviour != Behaviour::Stall)
        m_courier.afterLatency([onDone = std::move(onDone), isFilled] { onDone(isFilled); });
}

SandboxAdvertiser::Banner SandboxAdvertiser::showBanner(Qt::Alignment position, const QColor& background,
                                                        AdListener listener)
{
    const Settings& settings = m_sandbox.settings();
    SandboxView* view =
        m_screen.show("BannerAdvert", {{"objectName", m_service + "Banner"},
                                       {"network", m_title},
                                       {"width", bannerSize.width()},
                                       {"height", bannerSize.height()},
                                       {"position", position.toInt()},
                                       {"color", background},
                                       {"topInset", settings.number("device.safeAreaTop")},
                                       {"bottomInset", settings.number("device.safeAreaBottom")}});
    QObject::connect(view, &SandboxView::chosen, [listener] { listener({AdReport::Clicked}); });
    // The payment is reported before the caller holds the returned banner, so a listener can't
    // count on having it yet.
    listener(payment);
    return {view, destroyItem};
}

void SandboxAdvertiser::showFullScreen(AdFormat format, AdListener listener)
{
    note("show " + nameOf(format));
    if (m_sandbox.behaviour(m_service) == Behaviour::Refuse) {
        // A refused advert ends with this one report: no view is made, and neither a payment nor a
        // close follows.
        listener({AdReport::DisplayFailed, "the test network refuses to display"});
        return;
    }
    const bool isRewarded = format == AdFormat::Rewarded;
    const int seconds = isRewarded ? int(m_sandbox.settings().number("sandbox.rewardedAdvertSeconds")) : 0;
    SandboxView* view = m_screen.show("FullScreenAdvert", {{"objectName", nameOf(format) + "Advert"},
                                                           {"network", m_title},
                                                           {"isRewarded", isRewarded},
                                                           {secondsLeft, seconds}});
    // Shared because the countdown and the click handler both go on after this function has
    // returned.
    const auto hasEnded = std::make_shared<bool>(false);
    startRoutine(view, countDown(view, seconds, hasEnded));
    // The game runs on under the advert, so the reward waits for the close: its coins would fly unseen.
    QObject::connect(view, &SandboxView::chosen, [=] {
        destroyItem(view);
        // Closing a rewarded advert of 5 seconds after 3 reports only Closed; after the full 5 it
        // reports RewardEarned and then Closed. An interstitial has a countdown of 0, so its flag
        // is set too, and isRewarded is what keeps it from paying a reward.
        if (isRewarded && *hasEnded)
            listener({AdReport::RewardEarned, "reward", 1});
        listener({AdReport::Closed});
    });
    listener({AdReport::Displayed});
    listener(payment);
}
