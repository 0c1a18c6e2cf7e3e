/*
 * Declares two remote services that differ in who starts the exchange: settings call the
 * subscriber back, while config is fetched and activated by its caller. Lookups read members only,
 * never the file, so they show what the last update or activation left.
 */
#pragma once

#include "platform/remote_config.h"
#include "platform/remote_settings.h"

#include <QJsonObject>

class Sandbox;

// Both services read `sandbox/remote.json`: {"settings": {...}, "config": {...}}.

/// Brings one update, in the frame after the subscription.
class SandboxRemoteSettings : public RemoteSettings {
public:
    explicit SandboxRemoteSettings(Sandbox& sandbox) : m_sandbox(sandbox) {}

    void subscribe(QObject* subscriber, std::function<void()> onUpdated) override;

    int get(const QString& key, int fallback) const override;
    double get(const QString& key, double fallback) const override;
    bool get(const QString& key, bool fallback) const override;
    QString get(const QString& key, const QString& fallback) const override;

private:
    Sandbox& m_sandbox;
    // Empty until the first update, so until then every get() returns its fallback.
    QJsonObject m_values;
};

/// "fail" ends a fetch with an error; "refuse" throttles it.
class SandboxRemoteConfig : public RemoteConfig {
public:
    explicit SandboxRemoteConfig(Sandbox& sandbox) : m_sandbox(sandbox) {}

    std::future<TaskOutcome> setDefaults(const QVariantMap& defaults) override;
    std::future<TaskOutcome> fetch(Seconds cacheExpiration) override;
    FetchInfo info() const override { return m_info; }
    std::future<TaskOutcome> activate() override;
    QVariant value(const QString& key) const override;

private:
    Sandbox& m_sandbox;
    QJsonObject m_defaults;
    // Holds a fetch until activate(), so new values cannot take effect in the middle of whatever
    // the caller is doing.
    QJsonObject m_fetched;
    QJsonObject m_active;
    FetchInfo m_info;
};
