/*
 * Takes one full-screen advert at a time through loading, showing and removal. `request` leads to
 * `onLoadDone`, which keeps the advert or goes to `fail`, where a retry is scheduled. The owner
 * follows it all through `reported`, and calls `destroy` and `request` for the next advert.
 */
#include "monetisation/ads/full_screen_slot.h"

#include "monetisation/ads/thread_dispatcher.h"
#include "platform/platform.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

QString FullScreenSlot::name() const
{
    return m_format == AdFormat::Rewarded ? "Rewarded" : "Interstitial";
}

void FullScreenSlot::request(const QString& unit)
{
    // Makes repeated requests harmless: a running load is not doubled, and an advert on the screen
    // is not thrown away.
    if (m_isLoading || m_isInUse)
        return;
    destroy();
    Log::info(QString("Loading %1 ad.").arg(name().toLower()));
    m_isLoading = true;
    try {
        platform().backfill->load(
            m_format, unit, ThreadDispatcher::posting(this, [this, unit](auto ad, const QString& error) {
                onLoadDone(unit, std::move(ad), error);
            }));
    } catch (const std::runtime_error& error) {
        // An exception from the network ends like a reported failure, so the loading flag is
        // cleared and a retry follows.
        Log::error(QString("Request%1Ad() --> %2").arg(name(), error.what()));
        fail(unit);
    }
}

void FullScreenSlot::destroy()
{
    if (!m_ad)
        return;
    Log::info(QString("Destroying %1 ad.").arg(name().toLower()));
    // Frees the slot; without this `request` would keep returning early.
    m_isInUse = false;
    m_ad.reset();
}

void FullScreenSlot::show()
{
    // Needs a loaded advert. The slot then stays in use until `destroy`.
    m_isInUse = true;
    m_ad->show();
}

void FullScreenSlot::onLoadDone(const QString& unit, std::shared_ptr<BackfillFullScreenAd> ad,
                                const QString& error)
{
    if (!error.isEmpty()) {
        Log::info(QString("%1 ad failed to load an ad with error : %2").arg(name(), error));
        return fail(unit);
    }
    if (!ad) {
        Log::error(QString("Unexpected error: %1 load event fired with null ad and null error.").arg(name()));
        return fail(unit);
    }
    Log::info(QString("%1 ad loaded with response : %2").arg(name(), ad->responseInfo()));
    m_ad = std::move(ad);
    m_ad->setListener(
        ThreadDispatcher::posting(this, [this, sender = std::weak_ptr(m_ad)](const AdReport& report) {
            // Drops reports of an earlier advert. Once both are gone the two pointers would be
            // equal, being null, hence the first test.
            if (m_ad && m_ad == sender.lock())
                onReport(report);
        }));
    m_retry.reset();
    // Cleared before the signal, so listeners find the slot settled.
    m_isLoading = false;
    emit reported({AdReport::Loaded});
}

void FullScreenSlot::fail(const QString& unit)
{
    // Cleared first, or the retry's `request` would take the load for still running.
    m_isLoading = false;
    m_retry.schedule(this, [this, unit] { request(unit); });
    emit reported({AdReport::LoadFailed});
}

void FullScreenSlot::onReport(const AdReport& report)
{
    if (report.kind == AdReport::Paid)
        Log::info(QString("%1 ad paid %2 %3.").arg(name()).arg(report.amount).arg(report.detail));
    if (report.kind == AdReport::DisplayFailed)
        Log::error(
            QString("%1 ad failed to open full screen content with error : %2").arg(name(), report.detail));
    emit reported(report);
}

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
