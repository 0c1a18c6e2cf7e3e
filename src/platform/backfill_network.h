#pragma once

#include "platform/advert.h"

#include <QSize>

#include <memory>
#include <optional>

/// An advert of the second network. Letting go of it destroys it.
class BackfillAd {
public:
    virtual ~BackfillAd() = default;

    virtual void setListener(AdListener listener) = 0;
    virtual QString responseInfo() const = 0;
    virtual void show() = 0;
};

/// It appears by itself when it has loaded, unless it was hidden.
class BackfillBanner : public BackfillAd {
public:
    virtual void load() = 0;
    virtual void hide() = 0;
};

/// An interstitial or a rewarded advert, which can be shown once.
class BackfillFullScreenAd : public BackfillAd {
public:
    virtual bool canShow() const = 0;
};

/// The second advert network. It is called on the main thread and may answer on any.
class BackfillNetwork {
public:
    using LoadCallback = std::function<void(std::shared_ptr<BackfillFullScreenAd> ad, const QString& error)>;

    virtual ~BackfillNetwork() = default;

    virtual void setPausesAppInBackground(bool pauses) = 0;
    /// Empty leaves it unspecified.
    virtual void setChildDirectedTreatment(std::optional<bool> isChildDirected) = 0;
    virtual void initialize(std::function<void()> onInitialized) = 0;

    /// The size of an anchored banner as wide as the screen.
    virtual QSize adaptiveBannerSize() const = 0;
    virtual std::shared_ptr<BackfillBanner> createBanner(const QString& unit, QSize size,
                                                         Qt::Alignment position) = 0;
    /// Throws `std::runtime_error` when the load cannot be started.
    virtual void load(AdFormat format, const QString& unit, LoadCallback onDone) = 0;
};
