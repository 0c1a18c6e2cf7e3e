/*
 * Wires the test buttons on waking: one resets the platform's consent, and the other two show and
 * hide the settings tab directly.
 */
#include "monetisation/consent/zelto_gdpr_tester.h"

#include "platform/consent_platform.h"
#include "platform/platform.h"

namespace ZeltoStudio::ZeltoLibs::GDPR {

void ZeltoGdprTester::wake()
{
    connect(resetConsentButton, &ButtonNode::clicked, this, [] { platform().consent->reset(); });
    connect(openSettingsButton, &ButtonNode::clicked, settingsTab, &Node::show);
    connect(closeSettingsButton, &ButtonNode::clicked, settingsTab, &Node::hide);
}

} // namespace ZeltoStudio::ZeltoLibs::GDPR
