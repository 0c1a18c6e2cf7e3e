#pragma once

#include <QThread>

#include <functional>

/// Where Qt's media objects live. Opening a file or a stream makes them wait, which a frame must not.
class MediaThread {
public:
    MediaThread();
    Q_DISABLE_COPY_MOVE(MediaThread)
    /// Finishes the jobs that were posted, then destroys the children of `owner`.
    ~MediaThread();

    /// Jobs run in the order of their posting. The first one starts the thread.
    void post(std::function<void()> job);
    /// A parent for what the jobs make. Only a job may use it.
    QObject* owner() const { return m_owner; }

private:
    QThread m_thread;
    QObject* m_owner = nullptr;
};
