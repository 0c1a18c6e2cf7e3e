/*
 * Looks up the finished level in a fixed table and sends the milestone found there if its
 * conditions hold. The conditions are kept as functions, so they are asked when the level is
 * finished and not when the table is built.
 */
#include "gameplay/level/attribution_milestones.h"

#include "core/services/fraud_prevention_helper.h"
#include "online/adjust_event_manager.h"

namespace {
using enum AdjustEventManager::Milestone;
using Condition = std::function<bool()>;

struct Rule {
    int levelNumber;
    AdjustEventManager::Milestone event;
    std::vector<Condition> conditions;
};

Condition after(AdjustEventManager::Milestone earlier)
{
    return [earlier] { return AdjustEventManager::IsEventSentBefore(AdjustEventManager::tokenOf(earlier)); };
}

Condition played(std::chrono::minutes time)
{
    return [time] { return FraudPreventionHelper::Instance()->IsTimeUp(time); };
}

// Level numbers must be unique, because only the first match is used. The REACH and LAUNCH rows
// form two separate chains: level 99 sends its event only if REACH_LEVEL_50 went out before and 10
// minutes have been played. A link that was not sent therefore holds back the later ones of its
// chain.
const Rule rules[] = {
    {19, REACH_LEVEL_20, {}},
    {49, REACH_LEVEL_50, {after(REACH_LEVEL_20), played(5min)}},
    {54, LAUNCH_MOSCOW, {played(5min)}},
    {99, REACH_LEVEL_100, {after(REACH_LEVEL_50), played(10min)}},
    {108, LAUNCH_SAN_FRANCISCO, {played(10min), after(LAUNCH_MOSCOW)}},
    {249, REACH_LEVEL_250, {after(REACH_LEVEL_100), played(20min)}},
    {270, LAUNCH_TOKYO, {played(20min), after(LAUNCH_SAN_FRANCISCO)}},
    {499, REACH_LEVEL_500, {after(REACH_LEVEL_250), played(40min)}},
    {540, LAUNCH_ROME, {played(40min), after(LAUNCH_TOKYO)}},
    {1080, LAUNCH_BUENOS_AIRES, {played(60min), after(LAUNCH_ROME)}},
};
} // namespace

void SendAdjustEvent(int levelNumber)
{
    const auto rule = std::ranges::find(rules, levelNumber, &Rule::levelNumber);
    // An empty list of conditions counts as fulfilled, so level 19 sends its event at once.
    if (rule != std::end(rules) &&
        std::ranges::all_of(rule->conditions, [](const Condition& holds) { return holds(); }))
        AdjustEventManager::instance->SendAdjustEvent(AdjustEventManager::tokenOf(rule->event));
}
