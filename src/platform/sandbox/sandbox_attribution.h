#pragma once

#include "platform/attribution.h"

class EventFile;
class Sandbox;

/// Accepts events only while it is set to "work" and has an app token.
class SandboxAttribution : public Attribution {
public:
    SandboxAttribution(const Sandbox& sandbox, EventFile& events) : m_sandbox(sandbox), m_events(events) {}

    void trackEvent(const QString& eventToken) override;

private:
    const Sandbox& m_sandbox;
    EventFile& m_events;
};
