#include "monetisation/ads/action_queue.h"

#include <algorithm>
#include <memory>

void ActionQueue::append(Action action)
{
    auto* link = new Link{std::move(action), m_newest.load()};
    while (!m_newest.compare_exchange_weak(link->older, link)) {
    }
}

void ActionQueue::drain()
{
    for (std::vector<Action> actions = takeAll(); !actions.empty(); actions = takeAll()) {
        for (const Action& action : actions)
            action();
    }
}

std::vector<ActionQueue::Action> ActionQueue::takeAll()
{
    // The whole chain changes hands in one step, so no link is ever freed under an appending thread.
    std::vector<Action> actions;
    for (std::unique_ptr<Link> link(m_newest.exchange(nullptr)); link; link.reset(link->older))
        actions.push_back(std::move(link->action));
    std::ranges::reverse(actions);
    return actions;
}
