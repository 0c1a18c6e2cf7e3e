/*
 * Starts a thread at the first post and queues each job to an object that lives there.
 */
#include "platform/desktop/media_thread.h"

MediaThread::MediaThread()
{
    m_thread.setObjectName("media");
}

MediaThread::~MediaThread()
{
    if (!m_owner)
        return;
    // Posted like a job, so those queued earlier run before the event loop ends.
    post([this] { m_thread.quit(); });
    m_thread.wait();
}

void MediaThread::post(std::function<void()> job)
{
    if (!m_owner) {
        m_owner = new QObject;
        m_owner->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_owner, &QObject::deleteLater);
        m_thread.start();
    }
    QMetaObject::invokeMethod(m_owner, std::move(job), Qt::QueuedConnection);
}
