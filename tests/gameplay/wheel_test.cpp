/*
 * Draws strokes over the letter wheel and checks which letters they take, which finger counts and
 * where a shuffle puts the letters. Positions come from the game's path for a word, the word in
 * progress from the bubble, and an accepted word from the number of letters shown on the board.
 */
#include "support/game_driver.h"

#include <QtTest/qtesttouch.h>

namespace {
class Wheel : public GameTest {
protected:
    Wheel()
    {
        game.levels[40] = FixtureLevels::placedAt(40, FixtureLevels::large());
        game.playAt({.level = 40, .coins = 1240});
    }

    QPoint at(const QString& letter) { return game.pathOf(letter).first(); }
    QString traced() { return game.isShown("bubble") ? game.text("bubble") : ""; }

    /// Without lifting the finger, and without a frame in between.
    QString trace(const QList<QPoint>& points)
    {
        game.press(points.first());
        for (const QPoint point : points.mid(1))
            game.moveTo(point);
        const QString word = traced();
        game.release(points.last());
        game.advance(1s);
        return word;
    }
};

TEST_F(Wheel, TakesWhatAStrokeGoesThroughAndNothingThatItPassesNear)
{
    // Half the way from M to E again, beyond E. The pointer jumps there with no event on E itself,
    // so E can only be found along the line.
    const QPoint pastE = at("E") + (at("E") - at("M")) / 2;
    EXPECT_EQ(trace({at("M"), pastE}), "ME");
    EXPECT_EQ(trace({at("M"), at("L"), at("K"), at("R")}), "MLKR");
    // Going back to the letter before drops the last one, so M, E, M leaves M. Returning to M from
    // L, two letters on, changes nothing.
    EXPECT_EQ(trace({at("M"), at("E"), at("M")}), "M");
    EXPECT_EQ(trace({at("M"), at("E"), at("L"), at("M")}), "MEL");
}

TEST_F(Wheel, FollowsOneFingerOnlyAndDropsATraceWhosePointerIsLost)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto touch = [&] { return QTest::touchEvent(&game.window(), screen.get()); };

    touch().press(0, at("İ"));
    touch().stationary(0).press(1, at("R"));
    touch().stationary(0).move(1, at("E"));
    touch().stationary(0).release(1, at("E"));
    touch().move(0, at("M"));
    touch().move(0, at("A"));
    touch().release(0, at("A"));
    EXPECT_EQ(traced(), "İMA");
    game.settle();
    EXPECT_EQ(game.shownLetters(), 3);

    for (const QPoint point : game.pathOf("KALEM"))
        point == at("K") ? game.press(point) : game.moveTo(point);
    game.screenshot("trace");
    // The pointer is lost without a release, so the later release must not enter KALEM: the count
    // stays at the 3 letters of İMA.
    game.window().mouseGrabberItem()->ungrabMouse();
    EXPECT_EQ(traced(), "");
    game.release(at("M"));
    game.settle();
    EXPECT_EQ(game.shownLetters(), 3);
}

TEST_F(Wheel, AShuffleKeepsTheSamePlacesEvenWhenPressedAgainInMidMove)
{
    // The points follow the order of the letters, so a shuffle changes the list but not the set of
    // places.
    const QList<QPoint> before = game.pathOf("MELAKİR");
    game.tap("shuffle");
    game.advance(0.1s);
    game.tap("shuffle");
    game.advance(1s);
    EXPECT_NE(game.pathOf("MELAKİR"), before);
    EXPECT_THAT(game.pathOf("MELAKİR"), testing::UnorderedElementsAreArray(before));
    game.swipe("KİLER");
    game.settle();
    EXPECT_EQ(game.shownLetters(), 5);
}
} // namespace
