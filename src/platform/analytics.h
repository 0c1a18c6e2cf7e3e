#pragma once

#include <QString>
#include <QVariantMap>

#include <future>

/// The analytics service of the game's own events.
class Analytics {
public:
    enum class Dependencies { Available, Unavailable };

    virtual ~Analytics() = default;

    virtual std::future<Dependencies> checkAndFixDependencies() = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
    /// Throws `std::runtime_error` when the service rejects the event.
    virtual void logEvent(const QString& name, const QVariantMap& parameters = {}) = 0;
};

/// The engine's online services: their start-up, and their level and custom events.
class EngineServices {
public:
    virtual ~EngineServices() = default;

    virtual bool isInitialized() const = 0;
    /// Gives the error, or an empty text on success.
    virtual std::future<QString> initialize(const QString& environment) = 0;

    virtual void levelStart(int levelNumber) = 0;
    virtual void levelComplete(int levelNumber) = 0;
    virtual void customEvent(const QString& name, const QVariantMap& parameters = {}) = 0;
};
