/*
 * Adapts the shared SandboxAdvertiser to the backfill interface and moves its answers onto the
 * courier's own thread. Banners and full-screen ads wrap their listener with reporter when it is
 * set, then hand that wrapper to the advertiser, so every report takes the same detour. Both keep
 * a reference to the network, which therefore has to outlive them.
 */
#include "platform/sandbox/sandbox_backfill_network.h"

#include "platform/settings.h"

namespace {
constexpr auto noFill = "the test network has no advert";
}

// Keeps loading and visibility apart, so that show, hide and the load's answer can come in any
// order. The view exists only while the banner is both loaded and wanted on the screen.
class SandboxBackfillNetwork::Banner : public BackfillBanner, public std::enable_shared_from_this<Banner> {
public:
    Banner(SandboxBackfillNetwork& network, QString unit, Qt::Alignment position)
        : m_network(network), m_unit(std::move(unit)), m_position(position)
    {
    }

    void setListener(AdListener listener) override { m_report = m_network.reporter(std::move(listener)); }
    QString responseInfo() const override { return m_unit; }

    void load() override
    {
        // The weak pointer keeps a pending load from prolonging the banner's life: if the game
        // drops the banner first, the answer is ignored and nothing is reported.
        m_network.m_advertiser.load(AdFormat::Banner, m_unit, [self = weak_from_this()](bool isFilled) {
            if (const auto banner = self.lock())
                banner->finishLoading(isFilled);
        });
    }

    void show() override
    {
        m_isHidden = false;
        // Before the load is done this only clears the hidden flag, and finishLoading shows the
        // banner later. The test of m_view keeps a second show from making another view and
        // reporting another payment.
        if (m_isLoaded && !m_view)
            m_view = m_network.m_advertiser.showBanner(m_position, Qt::transparent, m_report);
    }

    void hide() override
    {
        m_isHidden = true;
        // Destroys the view but leaves m_isLoaded set, so a later show makes a new view, with a
        // new payment report, without another load.
        m_view.reset();
    }

private:
    void finishLoading(bool isFilled)
    {
        m_isLoaded = isFilled;
        // Handed over before show, which reports the payment. Also, m_report is called unchecked,
        // so a listener has to be set before a load is answered.
        m_report(isFilled ? AdReport{AdReport::Loaded} : AdReport{AdReport::LoadFailed, noFill});
        if (!m_isHidden)
            show();
    }

    SandboxBackfillNetwork& m_network;
    QString m_unit;
    Qt::Alignment m_position;
    AdListener m_report;
    bool m_isLoaded = false;
    bool m_isHidden = false;
    SandboxAdvertiser::Banner m_view = SandboxAdvertiser::noBanner();
};

class SandboxBackfillNetwork::FullScreenAd : public BackfillFullScreenAd {
public:
    FullScreenAd(SandboxBackfillNetwork& network, AdFormat format, QString unit)
        : m_network(network), m_format(format), m_unit(std::move(unit))
    {
    }

    void setListener(AdListener listener) override { m_report = m_network.reporter(std::move(listener)); }
    QString responseInfo() const override { return m_unit; }
    bool canShow() const override { return !m_isSpent; }

    void show() override
    {
        // Spent before the display is tried, so an ad that the network refuses to display can't be
        // shown again either.
        m_isSpent = true;
        m_network.m_advertiser.showFullScreen(m_format, m_report);
    }

private:
    SandboxBackfillNetwork& m_network;
    AdFormat m_format;
    QString m_unit;
    AdListener m_report;
    bool m_isSpent = false;
};

SandboxBackfillNetwork::SandboxBackfillNetwork(const Sandbox& sandbox, SandboxScreen& screen)
    : m_sandbox(sandbox), m_advertiser(sandbox, screen, "backfill", "Test Ağı 2")
{
}

void SandboxBackfillNetwork::initialize(std::function<void()> onInitialized)
{
    // The advertiser's latency passes first, and only then does the callback move to the network's
    // thread.
    m_advertiser.initialize([=, this] { m_advertiser.courier().onOwnThread(onInitialized); });
}

std::shared_ptr<BackfillBanner> SandboxBackfillNetwork::createBanner(const QString& unit, QSize,
                                                                     Qt::Alignment position)
{
    return std::make_shared<Banner>(*this, unit, position);
}

void SandboxBackfillNetwork::load(AdFormat format, const QString& unit, LoadCallback onDone)
{
    m_advertiser.load(format, unit, [=, this](bool isFilled) {
        // No fill gives a null ad together with the noFill text; a filled load gives the ad and an
        // empty text.
        const auto ad = isFilled ? std::make_shared<FullScreenAd>(*this, format, unit) : nullptr;
        m_advertiser.courier().onOwnThread([=] { onDone(ad, ad ? "" : noFill); });
    });
}

AdListener SandboxBackfillNetwork::reporter(AdListener listener)
{
    return [=, this](const AdReport& report) {
        const bool isReward = report.kind == AdReport::RewardEarned;
        // The advertiser reports the reward just before the close, but only the reward is delayed
        // here. With a setting of 2, Closed is sent on with delay 0 and RewardEarned with delay 2,
        // so the game has to cope with a reward after the close. The setting is read at each
        // reward.
        const Seconds delay(isReward ? m_sandbox.settings().number("sandbox.answerSeconds.backfillReward")
                                     : 0);
        m_advertiser.courier().onOwnThread([=] { listener(report); }, delay);
    };
}
