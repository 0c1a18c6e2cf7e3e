#pragma once

#include "engine/background_work.h"

#include <QByteArray>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

/// Writes the store's bytes on a thread of its own, so that a frame does not wait for the disk. Each handing
/// holds the whole store: they are written in the order they came, and one that a newer handing overtakes
/// before its turn is dropped, so the newest is always written last.
class SaveThread {
public:
    /// Runs on the thread. False when the bytes did not reach the disk.
    using Write = std::function<bool(const QByteArray&)>;

    explicit SaveThread(Write write);
    Q_DISABLE_COPY_MOVE(SaveThread)
    /// Writes what is still waiting first.
    ~SaveThread() = default;

    void hand(QByteArray bytes);
    /// Waits until all that was handed over is written. False when the last write failed.
    bool finish();
    /// Whether the last write that has ended failed.
    bool hasFailed() const;

private:
    void run(const std::stop_token& stop);

    const Write m_write;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::optional<QByteArray> m_waiting;
    bool m_isWriting = false;
    bool m_hasFailed = false;
    /// Held while there is something to write, so that a clock stepped by hand waits for the disk.
    std::optional<BackgroundWork> m_work;
    std::jthread m_thread;
};
