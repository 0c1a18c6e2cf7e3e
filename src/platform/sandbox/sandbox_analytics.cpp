/*
 * Implements two event services that share one event file and differ in how they treat a fault.
 * SandboxAnalytics throws on a refused event and drops events while collection is off;
 * SandboxEngineServices drops every event silently unless its switch says Work. Both return a
 * future that never completes when their start stalls.
 */
#include "platform/sandbox/sandbox_analytics.h"

#include "platform/sandbox/event_file.h"
#include "platform/sandbox/sandbox.h"

std::future<Analytics::Dependencies> SandboxAnalytics::checkAndFixDependencies()
{
    // Read here and captured by value, so the background work needs neither the sandbox nor this
    // object.
    const Behaviour behaviour = m_sandbox.behaviour("analytics");
    if (behaviour == Behaviour::Stall)
        return m_sandbox.never<Dependencies>();
    return inBackground([behaviour] {
        return behaviour == Behaviour::Fail ? Dependencies::Unavailable : Dependencies::Available;
    });
}

void SandboxAnalytics::logEvent(const QString& name, const QVariantMap& parameters)
{
    // Tested before m_isCollecting, so a refusing service throws even while collection is off.
    if (m_sandbox.behaviour("analytics") == Behaviour::Refuse)
        throw std::runtime_error("the test service refuses events");
    if (m_isCollecting)
        m_events.append("analytics", name, parameters);
}

std::future<QString> SandboxEngineServices::initialize(const QString& environment)
{
    const Behaviour behaviour = m_sandbox.behaviour("engineServices");
    if (behaviour == Behaviour::Stall)
        return m_sandbox.never<QString>();
    // A stalled start returns earlier and leaves this flag as it was. An empty answer means
    // success; Fail and Refuse both give the error text.
    m_isInitialized = behaviour == Behaviour::Work;
    return readyFuture(m_isInitialized ? QString() : "the test service cannot start in " + environment);
}

void SandboxEngineServices::levelStart(int levelNumber)
{
    customEvent("level_start", {{"level_index", levelNumber}});
}

void SandboxEngineServices::levelComplete(int levelNumber)
{
    customEvent("level_complete", {{"level_index", levelNumber}});
}

void SandboxEngineServices::customEvent(const QString& name, const QVariantMap& parameters)
{
    if (m_sandbox.behaviour("engineServices") == Behaviour::Work)
        m_events.append("engine", name, parameters);
}
