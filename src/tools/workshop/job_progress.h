#pragma once

#include "core/services/singletons.h"
#include "engine/node.h"

class Job;

/// How far the newest of the running jobs has come.
class JobProgress : public GameComponent, public SingletonBehaviour<JobProgress> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Empty while no job runs.
    VIEW_STATE(QString, caption, setCaption, {})
    VIEW_STATE(double, share, setShare, 0)

private:
    friend class Job;

    void update() override;

    QList<const Job*> m_jobs;
};

/// A routine that takes many frames holds one, which shows on the screen for as long as it lives.
class Job {
public:
    Job(QString title, qint64 steps);
    Q_DISABLE_COPY_MOVE(Job)
    ~Job();

    void advance() { ++m_done; }

private:
    friend class JobProgress;

    QString m_title;
    qint64 m_steps;
    qint64 m_done = 0;
};
