/*
 * Passes bytes to a worker thread through a slot that holds one item. `hand` fills the slot, `run`
 * empties it and does the writing, and `finish` sleeps until both are done.
 */
#include "platform/desktop/save_thread.h"

SaveThread::SaveThread(Write write)
    : m_write(std::move(write)), m_thread([this](const std::stop_token& stop) { run(stop); })
{
}

void SaveThread::hand(QByteArray bytes)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_waiting = std::move(bytes);
        if (!m_work)
            m_work.emplace();
    }
    m_changed.notify_all();
}

bool SaveThread::finish()
{
    std::unique_lock lock(m_mutex);
    // The slot is already empty during a write, so `m_isWriting` has to be asked as well.
    m_changed.wait(lock, [this] { return !m_waiting && !m_isWriting; });
    return !m_hasFailed;
}

bool SaveThread::hasFailed() const
{
    const std::scoped_lock lock(m_mutex);
    return m_hasFailed;
}

void SaveThread::run(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // Asked to stop, it still writes what is waiting.
    while (m_changed.wait(lock, stop, [this] { return m_waiting.has_value(); })) {
        const QByteArray bytes = *std::exchange(m_waiting, std::nullopt);
        m_isWriting = true;
        // Unlocked while writing, or `hand` would block its caller until the disk was done.
        lock.unlock();
        const bool isWritten = m_write(bytes);
        lock.lock();
        m_isWriting = false;
        m_hasFailed = !isWritten;
        if (!m_waiting)
            m_work.reset();
        m_changed.notify_all();
    }
}
