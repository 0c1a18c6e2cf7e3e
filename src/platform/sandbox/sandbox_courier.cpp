#include "platform/sandbox/sandbox_courier.h"

#include "engine/routine.h"
#include "platform/sandbox/sandbox.h"
#include "platform/settings.h"

SandboxCourier::SandboxCourier(const Sandbox& sandbox, QString service)
    : m_sandbox(sandbox), m_service(std::move(service))
{
    m_thread.setMaxThreadCount(1);
}

void SandboxCourier::afterLatency(std::function<void()> action)
{
    const Seconds latency(m_sandbox.settings().number("sandbox.answerSeconds." + m_service));
    callAfter(this, latency, std::move(action));
}

void SandboxCourier::onMainThread(std::function<void()> answer)
{
    callAfter(this, 0s, std::move(answer));
}

void SandboxCourier::onOwnThread(std::function<void()> answer, Seconds delay)
{
    // Sent off at the end of a frame, an answer always arrives in the next, so a run repeats exactly.
    callAfter(this, delay, [this, answer = std::move(answer)] {
        m_thread.start([answer, work = std::make_shared<BackgroundWork>()] { answer(); });
    });
}
