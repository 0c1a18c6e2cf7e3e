/*
 * Advances the clocks by one frame and runs everything that depends on them in a fixed order.
 * Pausing and quitting reach the components outside that order, but end with the same end-of-frame
 * action.
 */
#include "engine/frame_loop.h"

namespace {
FrameLoop* currentLoop = nullptr;

/// After a hitch the game's own time moves on by no more than this, so no sequence is skipped unseen.
constexpr Seconds longestDeltaTime = 1.0s / 3;
} // namespace

FrameLoop& frameLoop()
{
    Q_ASSERT(currentLoop);
    return *currentLoop;
}

FrameLoop::Registration::Registration(FrameLoop* loop)
{
    Q_ASSERT(!currentLoop);
    currentLoop = loop;
}

FrameLoop::Registration::~Registration()
{
    currentLoop = nullptr;
}

FrameLoop::FrameLoop(quint32 seed) : m_generator(seed) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::step(Seconds elapsed)
{
    if (m_isPaused)
        return;
    ++m_frame;
    m_unscaledDeltaTime = elapsed;
    // At time scale 1, a hitch of 2 s moves game time by 1/3 s, while unscaled time takes the full
    // 2 s.
    m_deltaTime = std::min(elapsed, longestDeltaTime) * m_timeScale;
    m_unscaledTime += m_unscaledDeltaTime;
    m_time += m_deltaTime;

    m_components.wakeAndStart();
    // Catches up in whole steps: from zero, a 50 ms frame resumes fixed routines twice and leaves
    // 10 ms for later frames.
    for (; m_fixedTime + fixedDeltaTime <= m_time + timeTolerance; m_fixedTime += fixedDeltaTime)
        m_routines.resumeDue(Wait::Step::Fixed);
    m_components.update();
    m_tweens.advance(m_deltaTime, m_unscaledDeltaTime);
    m_routines.resumeDue(Wait::Step::Frame);
    endFrame();
}

void FrameLoop::endFrame()
{
    if (m_atFrameEnd)
        m_atFrameEnd();
}

void FrameLoop::setPaused(bool paused)
{
    // Once quitting has begun, the loop can no longer be resumed.
    if (!m_isQuitting && std::exchange(m_isPaused, paused) != paused) {
        m_components.pause(paused);
        endFrame();
    }
}

void FrameLoop::quit()
{
    // Must come before the flag is set, since `setPaused` ignores calls while quitting.
    setPaused(true);
    if (!std::exchange(m_isQuitting, true)) {
        m_components.quit();
        endFrame();
    }
}
