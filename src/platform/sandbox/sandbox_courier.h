#pragma once

#include "engine/seconds.h"

#include <QThreadPool>

class Sandbox;

/// Brings a stand-in's answers to its caller, in a later frame and in the order given.
class SandboxCourier : public QObject {
public:
    /// The setting "sandbox.answerSeconds.<service>" says how long the service takes.
    SandboxCourier(const Sandbox& sandbox, QString service);

    /// Runs the action on the main thread once the service has taken its time.
    void afterLatency(std::function<void()> action);
    void onMainThread(std::function<void()> answer);
    void onOwnThread(std::function<void()> answer, Seconds delay = {});

private:
    const Sandbox& m_sandbox;
    QString m_service;
    QThreadPool m_thread;
};
