#pragma once

#include "engine/game_component.h"

#include <QList>
#include <QPointer>

/// Which components start before, and which after, all those that it does not name.
struct StartOrder {
    QList<const QMetaObject*> first;
    QList<const QMetaObject*> last;
};

/// Knows every living component and calls its steps, always in the start order.
class ComponentRegistry {
public:
    void setStartOrder(StartOrder order) { m_order = std::move(order); }
    void add(GameComponent* component) { m_newcomers.append(component); }
    /// Keeps the components made under the object from waking, until it is let go or destroyed.
    void holdBack(QObject* root) { m_heldBack = root; }
    void letGo() { m_heldBack.clear(); }

    /// Wakes the components made since the last call, then starts every active one that has not started.
    void wakeAndStart();
    void update();
    void pause(bool paused);
    void quit();

    /// The first component of the type, awake or not, active or not.
    template <class T>
    T* find() const
    {
        for (const auto& component : m_components + m_newcomers) {
            if (auto* found = qobject_cast<T*>(component.data()))
                return found;
        }
        return nullptr;
    }

private:
    using Components = QList<QPointer<GameComponent>>;

    void wakeNewcomers();
    bool isHeldBack(const GameComponent& component) const;
    void sortByStartOrder(Components& components) const;
    void forEach(const std::function<void(GameComponent&)>& action) const;

    StartOrder m_order;
    Components m_newcomers;
    Components m_components;
    QPointer<QObject> m_heldBack;
};
