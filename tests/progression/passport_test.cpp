/*
 * Drives the passport book through the running game: taps go in by item path, and the visible
 * leaves, imprints, screens and logged events are read back. The level a game starts at decides
 * which cities count as finished, while the first test also plants stamp dates as saved
 * preferences. The last test leaves the book closed and asks StampRecord for its dates directly.
 */
#include "progression/passport/stamp_record.h"
#include "support/game_driver.h"
#include "ui/button_node.h"

#include <span>

using testing::ElementsAre;

namespace {
class Passport : public GameTest {
protected:
    // The 0.7 seconds let a page turn or a panel's movement end before the next check. Tests that
    // look into a turn or interrupt it call game.tap directly.
    void tap(const QString& path)
    {
        game.tap(path);
        game.advance(0.7s);
    }

    bool canTurn(const QString& way) { return game.item<ButtonNode>("passportPanel/" + way).interactable(); }

    /// What lies uppermost on the right.
    QStringList openPages()
    {
        QStringList names;
        for (const QQuickItem* leaf : game.item("book").childItems()) {
            if (leaf->isVisible() && !leaf->objectName().isEmpty())
                names.append(leaf->objectName());
        }
        return names;
    }
};

TEST_F(Passport, PagesTurnFromTheCoverToTheLastCityAndBack)
{
    game.usesShippedContent = true;
    game.startAt({.level = 4 * puzzlesPerCity + 3,
                  .preferences = {{"Stamped-ISTANBUL", "02.01.2026"},
                                  {"Stamped-MOSCOW", "19 Jan         2026"},
                                  {"Stamped-PARIS", "03-02-2026"}}});
    tap("welcome/passport");
    game.screenshot("passport-cover");
    EXPECT_FALSE(canTurn("previous"));

    game.tap("passportPanel/next");
    game.advance(0.13s);
    game.screenshot("passport-turning");
    game.settle();
    game.screenshot("passport-page");
    EXPECT_EQ(game.text("page1/MOSCOW/imprint"), "19 Jan         2026");

    for (int page = 2; page <= 5; ++page) {
        tap("passportPanel/next");
        EXPECT_THAT(openPages(), ElementsAre(QString("page%1").arg(page)));
    }
    EXPECT_FALSE(canTurn("next"));
    for (int page = 4; page >= 0; --page)
        tap("passportPanel/previous");
    EXPECT_THAT(openPages(), ElementsAre("cover"));
    EXPECT_FALSE(canTurn("previous"));
}

TEST_F(Passport, OnlyFinishedCitiesAreStampedEvenWithoutADrawing)
{
    for (Puzzle& level : std::span(game.levels).first(puzzlesPerCity))
        level.puzzleUpperLevel = "ATLANTIS";
    // Levels count from zero: at 53 the player still has the first city's last level to solve, at
    // 54 all of that city is done.
    for (const int level : {53, 54}) {
        game.startAt({.level = level});
        tap("welcome/passport");
        tap("passportPanel/next");
        EXPECT_EQ(game.isShown("book/ATLANTIS/imprint"), level == 54);
        EXPECT_FALSE(game.isShown("book/MOSCOW/imprint"));
        game.quit();
    }
}

TEST_F(Passport, ClosedInMidTurnItGivesBackItsScreenAndOpensShut)
{
    game.startAt({.level = 12});
    tap("welcome/passport");
    EXPECT_EQ(game.screen(), Screens::PassportPanel);
    game.tap("passportPanel/next");
    // No time is advanced between these taps, so the way back is asked for while the page is still
    // turning.
    game.tap("passportPanel/previous");
    tap("passportPanel/close");
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);

    tap("welcome/map");
    tap("levelMap/passport");
    EXPECT_THAT(openPages(), ElementsAre("cover"));
    game.pressBack();
    game.settle();
    EXPECT_EQ(game.screen(), Screens::MainLevelScreen);
    EXPECT_FALSE(game.isShown("passportPanel"));
    // The whole list is compared, so turning and closing must log nothing that contains
    // "passport".
    EXPECT_THAT(game.events().filter("passport"),
                ElementsAre("ce_passport_click_main", "ce_passport_click_level"));
}

TEST_F(Passport, EachCityWritesTheDevicesDateInItsOwnWay)
{
    game.startAt({});
    // A one-digit day and month show who pads with zeros: ISTANBUL writes 05.08, NEW YORK a bare
    // 5, and ARGA no day at all.
    game.device().setNow(QDateTime({2027, 8, 5}, {9, 0}));
    const std::pair<QString, QString> dates[] = {{"ISTANBUL", "05.08.2027"},
                                                 {"PARIS", "05-08-2027"},
                                                 {"NEW YORK", "5 Aug         2027"},
                                                 {"ARGA", "Aug 2027"},
                                                 {"TOKYO", "05.08.2027"}};
    for (const auto& [city, date] : dates)
        EXPECT_EQ(StampRecord::GetFormattedDate(city), date);
}
} // namespace
