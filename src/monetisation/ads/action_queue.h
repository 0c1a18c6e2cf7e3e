#pragma once

#include <atomic>
#include <functional>
#include <vector>

/// A first-in first-out queue without a lock. Any thread may append; one thread takes.
class ActionQueue {
public:
    using Action = std::function<void()>;

    ActionQueue() = default;
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;
    ~ActionQueue() { clear(); }

    void append(Action action);
    /// Runs the actions, and those that are appended meanwhile, until none is left.
    void drain();
    void clear() { takeAll(); }

private:
    struct Link {
        Action action;
        Link* older;
    };

    /// The oldest first.
    std::vector<Action> takeAll();

    std::atomic<Link*> m_newest = nullptr;
};
