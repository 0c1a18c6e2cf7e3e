#pragma once

#include "monetisation/ads/load_retry.h"
#include "platform/backfill_network.h"

#include <QObject>

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

/// Keeps one interstitial or rewarded advert of the second network at hand, and hears of it on the main
/// thread.
class FullScreenSlot : public QObject {
    Q_OBJECT

public:
    explicit FullScreenSlot(AdFormat format) : m_format(format) {}

    /// Loads a new advert in place of the one that is held. Does nothing while one is loading or in use:
    /// replacing an advert that is on the screen would lose the report of its close.
    void request(const QString& unit);
    /// Ends the use of the advert, and lets go of it.
    void destroy();

    bool holdsAd() const { return m_ad != nullptr; }
    bool isReady() const { return m_ad && m_ad->canShow(); }
    /// The advert is in use from here until it is destroyed.
    void show();

signals:
    void reported(const AdReport& report);

private:
    /// "Interstitial" or "Rewarded", for the log.
    QString name() const;
    void onLoadDone(const QString& unit, std::shared_ptr<BackfillFullScreenAd> ad, const QString& error);
    void fail(const QString& unit);
    void onReport(const AdReport& report);

    AdFormat m_format;
    std::shared_ptr<BackfillFullScreenAd> m_ad;
    bool m_isLoading = false;
    bool m_isInUse = false;
    LoadRetry m_retry;
};

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
