#pragma once

#include "platform/advert.h"

#include <QColor>
#include <QObject>

/// A paid showing of an advert.
struct AdImpression {
    QString networkName;
    QString adUnitId;
    QString format;
    /// In US dollars.
    double revenue = 0;
};

/// The first-choice advert network. It keeps one advert for each format, and reports on the main thread.
class MediationNetwork : public QObject {
    Q_OBJECT

public:
    virtual void setSdkKey(const QString& key) = 0;
    virtual void setHasUserConsent(bool hasConsent) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void setCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void initialize() = 0;
    virtual void showMediationDebugger() = 0;

    virtual void load(AdFormat format, const QString& unit) = 0;
    virtual bool isReady(AdFormat format, const QString& unit) const = 0;
    virtual void show(AdFormat format, const QString& unit) = 0;

    virtual void createBanner(const QString& unit, Qt::Alignment position) = 0;
    virtual void setBannerBackgroundColor(const QString& unit, const QColor& color) = 0;
    virtual void hideBanner(const QString& unit) = 0;
    virtual void destroyBanner(const QString& unit) = 0;

signals:
    void initialized();
    /// Everything but payments.
    void reported(AdFormat format, AdReport::Kind kind);
    void revenuePaid(const AdImpression& impression);
};
