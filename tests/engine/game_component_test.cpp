/*
 * Checks the order in which the frame loop calls its components. The witnesses write each call
 * into the fixture's shared trace. EarlyWitness adds only a meta-object of its own, by which the
 * start order can name it.
 */
#include "engine_fixture.h"

using testing::ElementsAre;

namespace {
class Witness : public GameComponent {
    Q_OBJECT

public:
    Witness(std::string name, std::vector<std::string>& trace) : m_name(std::move(name)), m_trace(trace) {}

protected:
    void wake() override { note("wakes"); }
    void start() override { note("starts"); }
    void update() override { note("steps"); }
    void onDisable() override { note("is disabled"); }
    void onPause(bool) override { note("pauses"); }
    void onQuit() override { note("quits"); }

private:
    void note(const std::string& what) { m_trace.push_back(m_name + ' ' + what); }

    std::string m_name;
    std::vector<std::string>& m_trace;
};

class EarlyWitness : public Witness {
    Q_OBJECT

public:
    using Witness::Witness;
};

using Components = EngineTest;

TEST_F(Components, AllWakeBeforeAnyStartsInTheDeclaredOrder)
{
    loop.components().setStartOrder({.first = {&EarlyWitness::staticMetaObject}, .last = {}});
    // Made first, yet it must wake second, as the declared order goes before the order of
    // creation. The step after the quit must add nothing to the trace.
    const Witness usual("b", trace);
    const EarlyWitness early("a", trace);
    advance(frame);
    loop.quit();
    advance(frame);
    EXPECT_THAT(trace, ElementsAre("a wakes", "b wakes", "a starts", "b starts", "a steps", "b steps",
                                   "a pauses", "b pauses", "a quits", "b quits"));
}

TEST_F(Components, StopTheirStepsAndRoutinesWhenDisabled)
{
    Witness component("a", trace);
    advance(frame);
    // Due halfway through the second that follows, so it would fail the test if disabling its
    // owner did not stop it.
    callAfter(&component, 0.5s, [] { FAIL() << "called"; });
    trace.clear();
    component.setActive(false);
    advance(1s);
    EXPECT_THAT(trace, ElementsAre("a is disabled"));
}
} // namespace

#include "game_component_test.moc"
