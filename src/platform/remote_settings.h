#pragma once

#include <QObject>

#include <functional>

/// The service that overrides the tunables.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    /// Calls back on the main thread after each update, for as long as the subscriber lives.
    virtual void subscribe(QObject* subscriber, std::function<void()> onUpdated) = 0;

    // A key that is missing, or whose value has another type, gives the fallback.
    virtual int get(const QString& key, int fallback) const = 0;
    virtual double get(const QString& key, double fallback) const = 0;
    virtual bool get(const QString& key, bool fallback) const = 0;
    virtual QString get(const QString& key, const QString& fallback) const = 0;
};
