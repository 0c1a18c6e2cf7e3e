/*
 * Shows the newest living Job: each one joins the list when constructed and leaves it when
 * destroyed, in whatever order they end.
 */
#include "tools/workshop/job_progress.h"

void JobProgress::update()
{
    const Job* job = m_jobs.isEmpty() ? nullptr : m_jobs.last();
    setCaption(job ? QString("%1: %2 of %3").arg(job->m_title).arg(job->m_done).arg(job->m_steps)
                   : QString());
    // A job of no steps shows a share of 0, which avoids a division by zero.
    setShare(job && job->m_steps > 0 ? double(job->m_done) / double(job->m_steps) : 0);
}

Job::Job(QString title, qint64 steps) : m_title(std::move(title)), m_steps(steps)
{
    if (JobProgress::instance)
        JobProgress::instance->m_jobs.append(this);
}

Job::~Job()
{
    if (JobProgress::instance)
        JobProgress::instance->m_jobs.removeOne(this);
}
