/*
 * Records an event token as the event's name, and throws when the switch isn't Work or the app
 * token is empty, both checked at each call.
 */
#include "platform/sandbox/sandbox_attribution.h"

#include "platform/sandbox/event_file.h"
#include "platform/sandbox/sandbox.h"
#include "platform/settings.h"

void SandboxAttribution::trackEvent(const QString& eventToken)
{
    if (m_sandbox.behaviour("attribution") != Behaviour::Work ||
        m_sandbox.settings().text("attribution.appToken").isEmpty())
        throw std::runtime_error("the test service has not started");
    m_events.append("attribution", eventToken);
}
