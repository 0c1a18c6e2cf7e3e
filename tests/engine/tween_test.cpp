/*
 * Checks how tweens change a node over time and how nodes are placed on the stage's canvas. The
 * tests share one stage and one node of 100 by 100, advance time in chosen amounts and compare
 * values that can be worked out by hand.
 */
#include "engine_fixture.h"

#include "engine/radial_layout.h"
#include "engine/safe_area.h"
#include "engine/stage.h"

#include <QQuickWindow>

using testing::ElementsAre;

namespace {
class Tweens : public EngineTest {
protected:
    Tweens()
    {
        stage.fitInto({540, 960});
        node->setSize({100, 100});
    }

    Stage stage;
    Node* node = new Node(&stage);
};

TEST_F(Tweens, StartFromWhatTheyFindAfterTheirDelayAndEndExactly)
{
    tween::scale(node, 3, 1s).delay(0.5s).onComplete([this] { trace.emplace_back("done"); });
    advance(0.4s);
    node->setScale(2);
    advance(0.6s);
    // The start is read when the delay ends, so the run goes from 2 to 3 and is at 2.5 halfway; a
    // start read at creation would give 2.
    EXPECT_NEAR(node->scale(), 2.5, 1e-9);
    advance(5s);
    EXPECT_EQ(node->scale(), 3);
    EXPECT_THAT(trace, ElementsAre("done"));
}

TEST_F(Tweens, GoThereAndBackAsOftenAsAsked)
{
    std::vector<long> values;
    const auto note = [&](double value) { values.push_back(std::lround(value)); };
    tween::value(node, 0, 10, 0.2s).pingPong(2).onUpdate(note);
    advance(5s);
    // Each leg gives two updates, and two round trips have four legs, ending where they began.
    EXPECT_THAT(values, ElementsAre(5, 10, 5, 0, 5, 10, 5, 0));

    const Tween endless = tween::rotate(node, 360, 1s).repeat();
    advance(60.5s);
    EXPECT_TRUE(endless.isRunning());
    EXPECT_NEAR(node->angle(), 180, 1e-3);
}

TEST_F(Tweens, EndSilentlyWhenCancelledOrWhenTheirNodeDiesEvenFromACallback)
{
    const auto never = [] { FAIL() << "completed"; };
    const Tween single = tween::opacity(node, 0, 1s).onComplete(never);
    advance(0.5s);
    single.cancel();

    tween::scale(node, 0, 0.2s).onUpdate([this](double) { tween::cancel(node); }).onComplete(never);
    advance(1s);
    EXPECT_NEAR(node->opacity(), 0.5, 1e-9);
    EXPECT_NEAR(node->scale(), 0.5, 1e-9);

    auto* follower = new Node(&stage);
    tween::moveTo(follower, node, 1s);
    // Deleting the node in the first callback must also keep the second from running, and leaves
    // the follower's tween without its target.
    tween::offset(node, {9, 9}, 0.2s).onComplete([this] { delete node; }).onComplete(never);
    const Tween orphan = tween::color(node, Qt::red, 1s).onComplete(never);
    advance(2s);
    orphan.delay(1s).cancel();
    EXPECT_FALSE(orphan.isRunning());
}

TEST_F(Tweens, TakeAPathAsStartEndHandleStartHandleEnd)
{
    tween::moveAlong(node, {{0, 0}, {800, 0}, {0, 800}, {800, 800}}, 1s);
    advance(0.1s);
    // On a cubic curve with (0, 800) as the first handle, a tenth of the way is about x 22, y 195;
    // swapped handles would give the reverse.
    EXPECT_GT(node->canvasPosition().y(), 5 * node->canvasPosition().x());
    advance(1s);
    EXPECT_EQ(node->canvasPosition(), QPointF(800, 800));
}

using Nodes = Tweens;

TEST_F(Nodes, MeasureFromTheirCentreWithYUpwardAndKeepTheirPlaceUnderANewParent)
{
    // The canvas is 1920 high with y upward, so a centre 50 below the top lies at 1870.
    EXPECT_EQ(node->canvasPosition(), QPointF(50, 1870));
    node->setOffset({10, -20});
    EXPECT_EQ(node->mapToItem(&stage, {50, 50}), QPointF(60, 70));
    EXPECT_EQ(node->position(), QPointF());

    auto* parent = new Node(&stage);
    parent->setPosition({300, 400});
    parent->setScale(2);
    node->moveUnder(parent);
    EXPECT_EQ(node->canvasPosition(), QPointF(60, 1850));
}

TEST_F(Nodes, TakeNoPointerEventsAtScaleZeroAndRememberBeingSwitchedOff)
{
    node->setScaleX(0);
    EXPECT_FALSE(node->isEnabled());
    node->setScale(1);
    EXPECT_TRUE(node->isEnabled());
    node->setEnabled(false);
    node->setScale(0);
    node->setScale(1);
    EXPECT_FALSE(node->isEnabled());
}

TEST_F(Nodes, FitTheCanvasToTallAndWideWindows)
{
    QQuickWindow window;
    auto* shown = new Stage(window.contentItem());
    auto* area = new SafeArea;
    area->setParent(shown);
    area->setParentItem(shown);

    shown->fitInto({540, 1200});
    shown->setSafeInsets({0, 100, 0, 50});
    area->setLift(150);
    // The height is 2400 less 100 at the top and 50 + 150 at the bottom, the lift adding to the
    // inset.
    EXPECT_EQ(QRectF(area->position(), area->size()), QRectF(0, 100, 1080, 2100));

    shown->fitInto({720, 960});
    // The canvas keeps its shape, so it is 540 wide at this height and (720 - 540) / 2 = 90 is
    // left on each side.
    EXPECT_EQ(shown->mapRectToScene(shown->boundingRect()), QRectF(90, 0, 540, 960));
}

TEST_F(Nodes, StandClockwiseFromTheTopInARadialLayout)
{
    RadialLayout ring(&stage);
    ring.setDistance(100);
    for (int i = 0; i < 4; ++i)
        new Node(&ring);
    ring.arrange();
    std::vector<QPoint> places;
    for (const Node* child : ring.nodes())
        places.push_back(child->offset().toPoint());
    EXPECT_THAT(places, ElementsAre(QPoint(0, 100), QPoint(100, 0), QPoint(0, -100), QPoint(-100, 0)));
}
} // namespace
