/*
 * Declares a mediation network that keeps one state per advert format rather than per unit. A
 * banner goes through createBanner(), load() and show() in that order, since a load without a
 * position is ignored. Privacy and debug switches are only noted, and change nothing about the
 * adverts here.
 */
#pragma once

#include "platform/mediation_network.h"
#include "platform/sandbox/sandbox_advertiser.h"

#include <set>

/// "Test Ağı 1", under the switch "sandbox.mediation".
class SandboxMediationNetwork : public MediationNetwork {
public:
    SandboxMediationNetwork(const Sandbox& sandbox, SandboxScreen& screen);

    void setSdkKey(const QString&) override { m_advertiser.note("set the key"); }
    void setHasUserConsent(bool hasConsent) override { noteFlag("user consent", hasConsent); }
    void setDoNotSell(bool doNotSell) override { noteFlag("do not sell", doNotSell); }
    void setCreativeDebuggerEnabled(bool enabled) override { noteFlag("creative debugger", enabled); }
    void initialize() override;
    void showMediationDebugger() override;

    void load(AdFormat format, const QString& unit) override;
    // The unit is ignored, so a load for one unit makes the format ready under any other.
    bool isReady(AdFormat format, const QString&) const override { return m_loaded.contains(format); }
    void show(AdFormat format, const QString& unit) override;

    void createBanner(const QString&, Qt::Alignment position) override { m_bannerPosition = position; }
    // Only stored here; show() passes the colour on when it puts up a banner.
    void setBannerBackgroundColor(const QString&, const QColor& color) override { m_bannerColor = color; }
    // Position and loaded state are kept, so show() can bring the banner back without another
    // load.
    void hideBanner(const QString&) override { m_banner.reset(); }
    void destroyBanner(const QString& unit) override;

private:
    void noteFlag(const QString& name, bool isOn) const;
    AdListener reporter(AdFormat format, const QString& unit);

    SandboxScreen& m_screen;
    SandboxAdvertiser m_advertiser;
    std::set<AdFormat> m_loaded;
    /// Empty while there is no banner.
    std::optional<Qt::Alignment> m_bannerPosition;
    QColor m_bannerColor;
    SandboxAdvertiser::Banner m_banner = SandboxAdvertiser::noBanner();
};
