/*
 * Acts as a mediation network by passing loads and shows to a SandboxAdvertiser and turning its
 * reports into signals. load() records a filled format in m_loaded, and show() works only for
 * formats found there. Full-screen formats are used up by one showing, while a banner stays loaded
 * until destroyBanner(). Reports made during a show come back through reporter(), which emits them
 * on the main thread.
 */
#include "platform/sandbox/sandbox_mediation_network.h"

SandboxMediationNetwork::SandboxMediationNetwork(const Sandbox& sandbox, SandboxScreen& screen)
    : m_screen(screen), m_advertiser(sandbox, screen, "mediation", "Test Ağı 1")
{
}

void SandboxMediationNetwork::noteFlag(const QString& name, bool isOn) const
{
    m_advertiser.note(name + (isOn ? " on" : " off"));
}

void SandboxMediationNetwork::initialize()
{
    m_advertiser.initialize([this] { emit initialized(); });
}

void SandboxMediationNetwork::showMediationDebugger()
{
    QStringList names;
    for (const AdFormat format : m_loaded)
        names.append(SandboxAdvertiser::nameOf(format));
    m_screen.ask({m_advertiser.title(), "Hazır reklamlar: " + names.join(", "), {{"close", "Kapat"}}},
                 [](const QString&) {});
}

void SandboxMediationNetwork::load(AdFormat format, const QString& unit)
{
    m_advertiser.load(format, unit, [this, format](bool isFilled) {
        // The banner may be destroyed while its load is under way. Its result is then dropped
        // without a report, which also keeps Banner out of m_loaded while there is no position.
        if (format == AdFormat::Banner && !m_bannerPosition)
            return;
        if (isFilled)
            m_loaded.insert(format);
        emit reported(format, isFilled ? AdReport::Loaded : AdReport::LoadFailed);
    });
}

void SandboxMediationNetwork::show(AdFormat format, const QString& unit)
{
    if (!isReady(format, unit)) {
        reporter(format, unit)({AdReport::DisplayFailed});
    } else if (format != AdFormat::Banner) {
        // Removed before the advert is shown, so another show() of this format fails with
        // DisplayFailed until a new load() is filled.
        m_loaded.erase(format);
        m_advertiser.showFullScreen(format, reporter(format, unit));
    } else if (!m_banner) {
        // The position has a value here: load() admits Banner only while one is set, and
        // destroyBanner() clears both together. Showing a banner that is already up does nothing.
        m_banner = m_advertiser.showBanner(*m_bannerPosition, m_bannerColor, reporter(format, unit));
    }
}

void SandboxMediationNetwork::destroyBanner(const QString& unit)
{
    hideBanner(unit);
    m_bannerPosition.reset();
    m_loaded.erase(AdFormat::Banner);
}

AdListener SandboxMediationNetwork::reporter(AdFormat format, const QString& unit)
{
    // The listener outlives this call, so format and unit are held by value, and the report is
    // copied again for the trip to the main thread. A Paid report leaves as revenuePaid with its
    // amount; other kinds leave as reported.
    return [=, this](const AdReport& report) {
        m_advertiser.courier().onMainThread([=, this] {
            if (report.kind == AdReport::Paid)
                emit revenuePaid(
                    {m_advertiser.title(), unit, SandboxAdvertiser::nameOf(format), report.amount});
            else
                emit reported(format, report.kind);
        });
    };
}
