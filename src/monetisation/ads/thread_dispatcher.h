#pragma once

#include "core/services/singletons.h"
#include "monetisation/ads/action_queue.h"

/// Runs on the main thread, once a frame, what the advert and consent services post from their own.
class ThreadDispatcher : public GameComponent, public SingletonBehaviour<ThreadDispatcher> {
    Q_OBJECT

public:
    /// Makes the host, unless there is one.
    static void Init();
    /// Safe on any thread.
    static void AddAction(ActionQueue::Action action) { s_invokeQueue.append(std::move(action)); }

    /// A callback for any thread, which posts the body. That is dropped if the receiver has gone by then.
    template <class Body>
    static auto posting(QObject* receiver, Body body)
    {
        return [receiver = QPointer(receiver), body](auto... arguments) {
            AddAction([=] {
                if (receiver)
                    body(arguments...);
            });
        };
    }

    ~ThreadDispatcher() override { s_invokeQueue.clear(); }

protected:
    void update() override { s_invokeQueue.drain(); }

private:
    using GameComponent::GameComponent;

    static inline ActionQueue s_invokeQueue;
};
