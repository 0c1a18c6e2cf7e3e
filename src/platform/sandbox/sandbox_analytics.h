#pragma once

#include "platform/analytics.h"

class EventFile;
class Sandbox;

/// "fail" makes the dependencies unavailable; "refuse" lets the service start and rejects every event.
class SandboxAnalytics : public Analytics {
public:
    SandboxAnalytics(Sandbox& sandbox, EventFile& events) : m_sandbox(sandbox), m_events(events) {}

    std::future<Dependencies> checkAndFixDependencies() override;
    void setCollectionEnabled(bool enabled) override { m_isCollecting = enabled; }
    void logEvent(const QString& name, const QVariantMap& parameters) override;

private:
    Sandbox& m_sandbox;
    EventFile& m_events;
    bool m_isCollecting = true;
};

/// Writes the level and custom events into the event file, but only while it works.
class SandboxEngineServices : public EngineServices {
public:
    SandboxEngineServices(Sandbox& sandbox, EventFile& events) : m_sandbox(sandbox), m_events(events) {}

    bool isInitialized() const override { return m_isInitialized; }
    std::future<QString> initialize(const QString& environment) override;

    void levelStart(int levelNumber) override;
    void levelComplete(int levelNumber) override;
    void customEvent(const QString& name, const QVariantMap& parameters) override;

private:
    Sandbox& m_sandbox;
    EventFile& m_events;
    bool m_isInitialized = false;
};
