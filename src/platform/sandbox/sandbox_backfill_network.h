#pragma once

#include "platform/backfill_network.h"
#include "platform/sandbox/sandbox_advertiser.h"

/// "Test Ağı 2", under the switch "sandbox.backfill". It answers on a thread of its own, and reports a
/// reward "sandbox.answerSeconds.backfillReward" after the close.
class SandboxBackfillNetwork : public BackfillNetwork {
public:
    SandboxBackfillNetwork(const Sandbox& sandbox, SandboxScreen& screen);

    // A desktop has no background to pause in, and the test adverts suit every age.
    void setPausesAppInBackground(bool) override {}
    void setChildDirectedTreatment(std::optional<bool>) override {}
    void initialize(std::function<void()> onInitialized) override;

    QSize adaptiveBannerSize() const override { return SandboxAdvertiser::bannerSize; }
    std::shared_ptr<BackfillBanner> createBanner(const QString& unit, QSize, Qt::Alignment position) override;
    void load(AdFormat format, const QString& unit, LoadCallback onDone) override;

private:
    class Banner;
    class FullScreenAd;

    /// The listener, called on the network's thread.
    AdListener reporter(AdListener listener);

    const Sandbox& m_sandbox;
    SandboxAdvertiser m_advertiser;
};
