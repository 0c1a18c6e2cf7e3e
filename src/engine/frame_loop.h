#pragma once

#include "engine/component_registry.h"
#include "engine/routine_scheduler.h"
#include "engine/tween_runner.h"

#include <QRandomGenerator>

#include <functional>

/// The game's one clock. The window steps it in real time; tests and benchmarks step it by hand.
class FrameLoop {
public:
    static constexpr Seconds fixedDeltaTime = 20ms;

    /// There is one at a time; `frameLoop()` gives it.
    explicit FrameLoop(quint32 seed);
    Q_DISABLE_COPY_MOVE(FrameLoop)
    ~FrameLoop();

    /// One frame: new components, fixed steps, per-frame steps, tweens, routines. Nothing while paused.
    void step(Seconds elapsed);

    void setPaused(bool paused);
    bool isPaused() const { return m_isPaused; }
    /// A pause followed by the quit steps. The loop stays paused.
    void quit();
    /// Runs after each frame, and after a pause, a resume or a quit has reached every component, so that it
    /// sees all that they have changed.
    void atEndOfEachFrame(std::function<void()> action) { m_atFrameEnd = std::move(action); }
    bool isQuitting() const { return m_isQuitting; }

    qint64 frame() const { return m_frame; }
    Seconds time() const { return m_time; }
    Seconds unscaledTime() const { return m_unscaledTime; }
    Seconds deltaTime() const { return m_deltaTime; }
    Seconds unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    void setTimeScale(double scale) { m_timeScale = scale; }

    /// Reports the back key to the next frame.
    void releaseBackKey() { m_backKeyFrame = m_frame + 1; }
    bool wasBackKeyReleased() const { return m_backKeyFrame == m_frame; }

    ComponentRegistry& components() { return m_components; }
    RoutineScheduler& routines() { return m_routines; }
    TweenRunner& tweens() { return m_tweens; }
    QRandomGenerator& generator() { return m_generator; }

private:
    void endFrame();

    /// Declared first, so that `frameLoop()` answers for as long as any other member lives.
    struct Registration {
        explicit Registration(FrameLoop* loop);
        ~Registration();
    } m_registration{this};

    QRandomGenerator m_generator;
    ComponentRegistry m_components;
    TweenRunner m_tweens;
    RoutineScheduler m_routines;

    qint64 m_frame = 0;
    qint64 m_backKeyFrame = -1;
    Seconds m_time{};
    Seconds m_unscaledTime{};
    Seconds m_fixedTime{};
    Seconds m_deltaTime{};
    Seconds m_unscaledDeltaTime{};
    double m_timeScale = 1;
    std::function<void()> m_atFrameEnd;
    bool m_isPaused = false;
    bool m_isQuitting = false;
};

FrameLoop& frameLoop();
