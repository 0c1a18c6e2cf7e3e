/*
 * Turns a Qt timer into steps of the frame loop, each told the time since the one before.
 */
#include "platform/desktop/real_time_clock.h"

#include <QScreen>

RealTimeClock::RealTimeClock(FrameLoop& loop, QWindow& window) : m_loop(loop)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    // A 144 Hz screen counts as 120 Hz, which gives 8 ms; 60 Hz gives 16 ms.
    m_timer.setInterval(int(1000 / std::clamp(window.screen()->refreshRate(), 60.0, 120.0)));
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const std::chrono::nanoseconds elapsed(m_sinceLastStep.nsecsElapsed());
        m_sinceLastStep.start();
        m_loop.step(elapsed);
    });
    connect(&window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { setRunning(state != Qt::WindowMinimized); });
    setRunning(true);
}

void RealTimeClock::setRunning(bool running)
{
    m_loop.setPaused(!running);
    // Started afresh, so that the time spent minimised does not reach the loop as one huge step.
    m_sinceLastStep.start();
    if (running)
        m_timer.start();
    else
        m_timer.stop();
}
