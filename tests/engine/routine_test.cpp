/*
 * Drives coroutines on the engine's loop by advancing its time by hand, and reads the order of
 * their steps from the trace. The fixture's coroutines nest in one another and belong to a plain
 * QObject as owner, so a test can end them by handle, by owner or by the owner's death. The rest
 * covers waiting for a routine or a future, and scaled and paused time.
 */
#include "engine_fixture.h"

#include "engine/background_work.h"

using testing::ElementsAre;

namespace {
class Routines : public EngineTest {
protected:
    /// Holds memory across its wait, so that the sanitizer sees a frame that is leaked or freed twice.
    Routine note(std::string name, Seconds delay)
    {
        const auto held = std::make_unique<std::string>(name + " ends");
        trace.push_back(name + " begins");
        co_await wait(delay);
        trace.push_back(*held);
    }

    Routine twoInTurn()
    {
        co_await note("first", 0.2s);
        co_await note("second", 0.2s);
    }

    Routine actThenWait(std::function<void()> action)
    {
        // Puts the action off to a later frame, so that startRoutine has returned and its handle
        // is assigned before the action uses it.
        co_await nextFrame();
        action();
        trace.emplace_back("acted");
        // A routine runs at once to its first wait, so going on past the action would leave "never
        // begins" in the trace.
        co_await note("never", 0s);
    }

    Routine around(std::function<void()> action)
    {
        co_await actThenWait(action);
        trace.emplace_back("never");
    }

    Routine afterAll(RoutineHandle other, std::future<int> answer)
    {
        co_await other.finished();
        trace.push_back(std::to_string(co_await std::move(answer)));
    }

    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
};

TEST_F(Routines, RunAtOnceToTheirFirstWaitAndThenOnTime)
{
    const RoutineHandle handle = startRoutine(owner.get(), twoInTurn());
    advance(0.1s);
    EXPECT_THAT(trace, ElementsAre("first begins"));
    advance(0.1s);
    EXPECT_THAT(trace, ElementsAre("first begins", "first ends", "second begins"));
    advance(0.2s);
    EXPECT_EQ(trace.back(), "second ends");
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(Routines, EndInMidRunWhenStoppedOrWhenTheirOwnerDies)
{
    // The ending that destroys the owner stands last, because the others need it alive to start a
    // routine.
    const std::function<void(RoutineHandle)> endings[] = {
        [](RoutineHandle handle) { handle.stop(); },
        [this](RoutineHandle) { stopRoutines(owner.get()); },
        [this](RoutineHandle) { owner.reset(); },
    };
    for (const auto& end : endings) {
        trace.clear();
        const RoutineHandle handle = startRoutine(owner.get(), twoInTurn());
        advance(0.1s);
        end(handle);
        advance(1s);
        // Stopping a routine that has already ended must do nothing.
        handle.stop();
        EXPECT_THAT(trace, ElementsAre("first begins"));
    }
}

TEST_F(Routines, MayStopThemselvesOrKillTheirOwnerFromInside)
{
    RoutineHandle handle;
    handle = startRoutine(owner.get(), around([&] { handle.stop(); }));
    startRoutine(owner.get(), around([&] { owner.reset(); }));
    startRoutine(owner.get(), around([] { FAIL() << "resumed after its owner's death"; }));
    advance(1s);
    EXPECT_THAT(trace, ElementsAre("acted", "acted"));
}

TEST_F(Routines, WaitForOthersAndForAnswersFromAnotherThread)
{
    std::promise<int> answer;
    const RoutineHandle other = startRoutine(owner.get(), note("other", 0.3s));
    startRoutine(owner.get(), afterAll(other, answer.get_future()));
    advance(1s);
    EXPECT_EQ(trace.back(), "other ends");
    inBackground([&] { answer.set_value(7); }).wait();
    advance(frame);
    EXPECT_EQ(trace.back(), "7");
}

TEST_F(Routines, StandStillWithScaledTimeAndWhilePaused)
{
    int calls = 0;
    // Calls fall due at 0.5 s, 1.5 s and 2.5 s, hence three; time spent at scale zero or paused is
    // not made up.
    callEvery(owner.get(), 0.5s, 1s, [&] { ++calls; });
    loop.setTimeScale(0);
    advance(5s);
    loop.setTimeScale(1);
    loop.setPaused(true);
    advance(5s);
    EXPECT_EQ(calls, 0);
    loop.setPaused(false);
    advance(2.5s);
    EXPECT_EQ(calls, 3);
}
} // namespace
