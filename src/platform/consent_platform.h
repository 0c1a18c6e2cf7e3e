#pragma once

#include <QStringList>

#include <functional>

/// The consent-management platform. It is called on the main thread and may answer on any.
class ConsentPlatform {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    /// Where the test devices pretend to be.
    enum class DebugGeography { Disabled, Eea };

    struct Request {
        bool isUnderAgeOfConsent = false;
        DebugGeography debugGeography = DebugGeography::Disabled;
        QStringList testDeviceHashedIds{};
    };

    /// Gets the error, or an empty text on success.
    using Callback = std::function<void(const QString& error)>;

    virtual ~ConsentPlatform() = default;

    virtual void update(const Request& request, Callback onUpdated) = 0;
    virtual Status status() const = 0;
    virtual bool canRequestAds() const = 0;
    virtual void reset() = 0;

    virtual void loadAndShowFormIfRequired(Callback onDismissed) = 0;
    virtual bool isFormAvailable() const = 0;
    virtual void loadForm(Callback onLoaded) = 0;
    virtual void showPrivacyOptionsForm(Callback onDismissed) = 0;
};
