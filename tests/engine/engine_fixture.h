/*
 * Steps a frame loop by tenths of a second, with a tolerance against an extra frame from rounding.
 */
#pragma once

#include "engine/frame_loop.h"

#include <gmock/gmock.h>

class EngineTest : public testing::Test {
protected:
    void advance(Seconds time)
    {
        for (Seconds passed{}; passed + timeTolerance < time; passed += frame)
            loop.step(frame);
    }

    static constexpr Seconds frame = 0.1s;
    FrameLoop loop{1};
    std::vector<std::string> trace;
};
