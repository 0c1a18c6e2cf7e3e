/*
 * Checks on which frame the timed routines call their actions. The fixture plays a routine at ten
 * frames a second, and note() makes actions that write down their name and the frame, so "act5"
 * means a call after half a second. Conditions made by from() turn true at a given frame and cut a
 * routine short.
 */
#include "core/services/coroutine_manager.h"
#include "core/services/timer_controller.h"
#include "support/game_driver.h"

using namespace ZeltoStudio::ZeltoLibs::Utilities;
using CoroutineManagerExtensions::StartCoroutine;
using testing::ElementsAre;

namespace {
class TimedRoutines : public GameTest {
protected:
    TimedRoutines()
    {
        game.start();
        game.settle();
        frameLoop().step(0.1s);
    }

    /// Runs the routine without an owner, at ten frames a second.
    void play(Routine routine)
    {
        notes.clear();
        frame = 0;
        const RoutineHandle handle = StartCoroutine(std::move(routine), nullptr);
        // The part of a routine before its first wait runs inside StartCoroutine and so notes
        // frame 0. The number then rises ahead of each step, and the limit ends a routine that
        // would run forever.
        while (handle.isRunning() && ++frame < 100)
            frameLoop().step(0.1s);
    }

    Action note(const std::string& what)
    {
        return [this, what] { notes.push_back(what + std::to_string(frame)); };
    }

    Condition from(int firstFrame)
    {
        return [this, firstFrame] { return frame >= firstFrame; };
    }

    std::vector<std::string> notes;
    int frame = 0;
};

TEST_F(TimedRoutines, ActOnTheFramesThatTheyShould)
{
    using Manager = CoroutineManager;
    // Two seconds would be frame 20, but the condition ends the wait at frame 5 and the action
    // still runs.
    play(Manager::RunDelayedCoroutine(2s, note("act"), from(5)));
    EXPECT_THAT(notes, ElementsAre("act5"));
    play(Manager::RunDelayedCoroutine(0s, note("act")));
    EXPECT_THAT(notes, ElementsAre("act1"));
    play(Manager::RunDelayedInFramesCoroutine(note("act"), 0));
    EXPECT_THAT(notes, ElementsAre("act0"));
    play(Manager::RunInEveryUpdateForAWhileCoroutine(0.2s, note("act"), note("done")));
    EXPECT_THAT(notes, ElementsAre("act0", "act1", "done2"));
    // Cut short by its condition, this routine skips its closing action, unlike the endless one
    // below.
    play(Manager::RunInEveryUpdateForAWhileCoroutine(1s, note("act"), note("done"), from(1)));
    EXPECT_THAT(notes, ElementsAre("act0"));
    // The first call comes after 0.2 s, the others 0.3 s apart, and the end 0.7 s after the first:
    // frames 2, 5, 8 and 9.
    play(Manager::RunPeriodicallyForAWhileCoroutine(0.7s, 0.3s, note("act"), 0.2s, note("done")));
    EXPECT_THAT(notes, ElementsAre("act2", "act5", "act8", "done9"));
    play(Manager::RunForeverInEveryUpdateCoroutine(note("act"), note("done"), from(2)));
    EXPECT_THAT(notes, ElementsAre("act0", "act1", "done2"));

    frameLoop().setTimeScale(0);
    play(Manager::RunDelayedCoroutine(2s, note("act"), {}, TimeHelper::UnscaledDeltaTimeFunc()));
    EXPECT_THAT(notes, ElementsAre("act20"));
}

TEST_F(TimedRoutines, ALerpEndsOnExactlyOneOnEitherKindOfStep)
{
    std::vector<long> percents;
    const auto show = [&](double value) { percents.push_back(value == 1 ? 100 : std::lround(value * 99.9)); };
    play(CoroutineManager::LerpCoroutine(show, note("done"), {}, {}, 0.5s));
    EXPECT_THAT(percents, ElementsAre(0, 20, 40, 60, 80, 100));
    EXPECT_THAT(notes, ElementsAre("done5"));

    percents.clear();
    // On fixed steps the whole course fits into one frame: a fifth of 0.1 s is a step of 0.02 s,
    // and five of them run in a single frame.
    play(CoroutineManager::LerpCoroutine(show, note("done"), {}, {}, 0.1s, true));
    EXPECT_THAT(percents, ElementsAre(0, 20, 40, 60, 80, 100));
    EXPECT_THAT(notes, ElementsAre("done1"));
}

TEST_F(TimedRoutines, ASecondSingleInstanceRemovesItself)
{
    const TimerController* first = TimerController::instance;
    const QPointer<TimerController> second = new TimerController;
    game.step();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(TimerController::instance, first);
}
} // namespace
