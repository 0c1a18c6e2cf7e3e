#pragma once

#include "engine/frame_loop.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

/// Steps the frame loop at the rate of the window's screen, and pauses it while the window is minimised.
class RealTimeClock : public QObject {
public:
    RealTimeClock(FrameLoop& loop, QWindow& window);

private:
    void setRunning(bool running);

    FrameLoop& m_loop;
    QTimer m_timer;
    QElapsedTimer m_sinceLastStep;
};
