#pragma once

#include "platform/advert.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/sandbox_courier.h"
#include "platform/sandbox/sandbox_screen.h"

#include <QPointer>

/// What the two test networks have in common: their switch, their log and their adverts.
///
/// "fail" fills no load; "stall" answers neither the start nor a load; "refuse" loads adverts and then
/// cannot display the full-screen ones.
class SandboxAdvertiser {
public:
    static constexpr QSize bannerSize{1080, 124};
    static constexpr double revenuePerImpression = 0.002;

    /// A banner on the screen, for as long as this lives.
    using Banner = std::unique_ptr<SandboxView, void (*)(QQuickItem*)>;

    /// The service names the switch and the views; the title is what the player reads on them.
    SandboxAdvertiser(const Sandbox& sandbox, SandboxScreen& screen, const QString& service, QString title);

    static QString nameOf(AdFormat format);
    static Banner noBanner();

    const QString& title() const { return m_title; }
    SandboxCourier& courier() { return m_courier; }
    /// Logs a call that the game made.
    void note(const QString& call) const;

    void initialize(std::function<void()> onInitialized);
    void load(AdFormat format, const QString& unit, std::function<void(bool isFilled)> onDone);

    Banner showBanner(Qt::Alignment position, const QColor& background, AdListener listener);
    void showFullScreen(AdFormat format, AdListener listener);

private:
    const Sandbox& m_sandbox;
    SandboxScreen& m_screen;
    QString m_service;
    QString m_title;
    SandboxCourier m_courier;
};
