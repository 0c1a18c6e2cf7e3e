/*
 * Moves components from a waiting list to the living list, wakes them there and passes them the
 * frame, pause and quit steps. The lists hold QPointers, so a component destroyed during a step is
 * skipped, and one made during a step waits for the next `wakeAndStart`.
 */
#include "engine/component_registry.h"

#include <algorithm>

void ComponentRegistry::wakeAndStart()
{
    m_components.removeAll(nullptr);
    if (!m_newcomers.isEmpty())
        wakeNewcomers();
    forEach([](GameComponent& component) {
        // An inactive component leaves the flag unset, so it starts in the first frame that finds
        // it active.
        if (component.m_isActive && !std::exchange(component.m_isStarted, true))
            component.start();
    });
}

void ComponentRegistry::wakeNewcomers()
{
    Components waking;
    // The list is emptied first, so that components not yet ready can go back into it for the next
    // call.
    for (const auto& component : std::exchange(m_newcomers, {})) {
        if (!component)
            continue;
        auto* single = dynamic_cast<SingleInstance*>(component.data());
        // Tested before `claimInstance`, so a component that is incomplete or held back does not
        // take the single place yet.
        if (!component->m_isComplete || isHeldBack(*component))
            m_newcomers.append(component);
        else if (single && !single->claimInstance())
            delete component;
        else
            waking.append(component);
    }
    sortByStartOrder(waking);
    // Joins the living list before any `wake` runs, so that `find` can see the whole batch from
    // inside it.
    m_components += waking;
    sortByStartOrder(m_components);

    for (const auto& component : waking) {
        if (component)
            component->wake();
        // `wake` may have destroyed the component.
        if (!component)
            continue;
        // Set only after `wake`, so a `setActive` call inside it changes the flag without calling
        // `onEnable` or `onDisable`.
        component->m_isAwake = true;
        if (component->m_isActive)
            component->onEnable();
    }
}

bool ComponentRegistry::isHeldBack(const GameComponent& component) const
{
    for (const QObject* owner = &component; m_heldBack && owner; owner = owner->parent()) {
        if (owner == m_heldBack)
            return true;
    }
    return false;
}

void ComponentRegistry::update()
{
    forEach([](GameComponent& component) {
        if (component.m_isActive && component.m_isStarted)
            component.update();
    });
}

void ComponentRegistry::pause(bool paused)
{
    forEach([paused](GameComponent& component) { component.onPause(paused); });
}

void ComponentRegistry::quit()
{
    forEach([](GameComponent& component) { component.onQuit(); });
}

void ComponentRegistry::sortByStartOrder(Components& components) const
{
    std::ranges::stable_sort(components, {}, [this](const QPointer<GameComponent>& component) {
        const auto placeIn = [&](const QList<const QMetaObject*>& types) -> qsizetype {
            const auto found = std::ranges::find_if(types, [&](auto* type) { return type->cast(component); });
            return found == types.end() ? -1 : found - types.begin();
        };
        const qsizetype early = placeIn(m_order.first);
        // With three types in `first` they rank -3, -2 and -1, an unnamed type gets -1 + 1 = 0,
        // and those in `last` get 1, 2 and so on. Equal ranks keep their order, as the sort is
        // stable.
        return early >= 0 ? early - m_order.first.size() : placeIn(m_order.last) + 1;
    });
}

void ComponentRegistry::forEach(const std::function<void(GameComponent&)>& action) const
{
    // A copy, since a step may make and destroy components.
    const Components components = m_components;
    for (const auto& component : components) {
        if (component)
            action(*component);
    }
}
