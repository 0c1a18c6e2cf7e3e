/*
 * Walks through the map of cities, sections and levels and checks what it shows, where it opens,
 * where its back buttons lead and how it celebrates a finished section or city. Levels are counted
 * from zero, and the level given at the start is the frontier: those before it are solved, those
 * after it locked. Celebrations are told by their sounds, "stamp" for the passport and "lock" for
 * an unlocked section, so the sounds are cleared before the step that may set them off. Some tests
 * use short made-up content, others the shipped one.
 */
#include "core/progress/game_data_controller.h"
#include "core/services/section_picture.h"
#include "gameplay/level/level_manager.h"
#include "support/adverts.h"
#include "support/game_driver.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {
class LevelMapScreen : public GameTest {
protected:
    void tap(const QString& path)
    {
        // The wait lets the change of screen finish, so that the next look or tap meets the new
        // screen.
        game.tap(path);
        game.advance(1.2s);
    }

    void openSection(const QString& section)
    {
        // A section further down the list may lie outside the view, where a tap would miss it.
        game.scrollTo("levelMap/" + section);
        tap("levelMap/" + section);
    }

    /// Solves the level that ends a section, and presses on to the map.
    void finishSection()
    {
        game.solveLevel();
        // Some finish panels have something to collect first, and the way on to the map is pressed
        // after that.
        if (game.isShown("finishPanel/collect")) {
            game.tap("finishPanel/collect");
            game.settle();
        }
        // Drops the sounds of the level itself, so that celebrations() reports what happens from
        // the press on.
        game.sounds().clear();
        game.tap("finishPanel/next");
    }

    bool isWhollyInView(const QString& path)
    {
        const auto onScreen = [&](const QQuickItem& item) {
            return item.mapRectToScene(item.boundingRect());
        };
        // Both rectangles are in scene coordinates, so a card cut by the edge of the list counts
        // as out of view.
        return onScreen(game.item("cityList")).contains(onScreen(game.item(path)));
    }

    // The pattern is anchored at both ends to keep out longer names that merely contain one of the
    // two words. The order of playing is kept, which lets a test check that the stamp comes before
    // the lock.
    QStringList celebrations() { return game.sounds().filter(QRegularExpression("^(stamp|lock)$")); }

    QStringList picturesHeld()
    {
        QStringList sections;
        for (const auto* picture : game.item("cityList").findChildren<SectionPicture*>()) {
            if (picture->isVisible())
                sections.append(picture->section());
        }
        return sections;
    }
};

TEST_F(LevelMapScreen, SectionsAreFinishedInPlayOrLocked)
{
    game.startAt({.level = 12});
    tap("welcome/map");
    EXPECT_EQ(game.screen(), Screens::MainLevelScreen);
    EXPECT_FALSE(game.isShown("welcome"));

    // A section has nine levels, so level 12 is the fourth of the second section. Three of nine
    // are solved there, which gives %33, while finished and locked sections show no percentage.
    const std::tuple<QString, bool, QString> sections[] = {{"istanbul1", true, ""},
                                                           {"istanbul2", true, "%33"},
                                                           {"istanbul3", false, ""},
                                                           {"moscow1", false, ""}};
    for (const auto& [section, isOpen, percentage] : sections) {
        SCOPED_TRACE(section.toStdString());
        EXPECT_EQ(game.isShown(section + "/bgImage"), isOpen);
        EXPECT_EQ(game.isShown(section + "/lockImage"), !isOpen);
        EXPECT_EQ(game.isShown(section + "/percentage") ? game.text(section + "/percentage") : "",
                  percentage);
    }
    tap("istanbul3");
    EXPECT_EQ(game.screen(), Screens::MainLevelScreen);
}

TEST_F(LevelMapScreen, ASectionShowsItsWheelsUpToTheFrontierAndLocksBeyond)
{
    // Levels 13 and 14 are the fifth and sixth of KIZ KULESİ, whose first level is 9. Their locks
    // take the colour of the level, and a text that is no colour turns out black.
    game.levels[13].LevelColor = "12ab34";
    game.levels[14].LevelColor = "no colour";
    game.startAt({.level = 12});
    tap("welcome/map");
    openSection("istanbul2");
    EXPECT_EQ(game.text("levelMap/header"), "KIZ KULESİ");

    QString letters;
    for (const QQuickItem* letter : game.item("KIZ KULESİ 4").findChildren<QQuickItem*>("letter"))
        letters += letter->property("text").toString();
    EXPECT_EQ(letters, "MELAK");
    EXPECT_EQ(game.item<Node>("KIZ KULESİ 4/letter").color(), Qt::white);
    EXPECT_NE(game.item<Node>("KIZ KULESİ 4").color(), game.item<Node>("KIZ KULESİ 3").color());
    EXPECT_EQ(game.item<Node>("KIZ KULESİ 5/lockImage").color(), QColor("#12ab34"));
    EXPECT_EQ(game.item<Node>("KIZ KULESİ 6/lockImage").color(), Qt::black);

    tap("KIZ KULESİ 5");
    EXPECT_EQ(game.screen(), Screens::SubLevelScreen);
}

TEST_F(LevelMapScreen, BackLeadsFromALevelThroughItsSectionAndTheCitiesToTheWelcomeScreen)
{
    game.startAt({.level = 12});
    // The key and the button on the screen must lead the same way. The first round ends on the
    // welcome screen, where the second begins.
    for (const bool usesKey : {true, false}) {
        tap("welcome/map");
        openSection("istanbul1");
        tap("GALATA 3");
        EXPECT_EQ(game.text("levelName"), "GALATA 3");
        EXPECT_FALSE(game.isShown("levelMap"));

        const std::pair<Screens, QString> way[] = {{Screens::SubLevelScreen, "GALATA 3"},
                                                   {Screens::MainLevelScreen, "istanbul1"},
                                                   {Screens::WelcomeScreen, "welcome/play"}};
        for (const auto& [screen, shown] : way) {
            usesKey ? game.pressBack() : game.tap("back");
            game.advance(1s);
            EXPECT_EQ(game.screen(), screen);
            EXPECT_TRUE(game.isShown(shown));
            EXPECT_FALSE(game.isShown("gameplay"));
        }
    }
}

TEST_F(LevelMapScreen, TheListShowsTheLevelsSolvedSinceItsCardsWereMade)
{
    game.playAt({.level = 4});
    // Four levels are solved when the cards are made, so a card that was not refreshed would still
    // read 4 after this level is finished.
    const QString city = "levelMap/" + progress().puzzleList.first().puzzleUpperLevel + "/solved";
    // The cards of the list are made while the level is played.
    game.advance(1s);
    game.solveLevel();
    game.settle();
    game.tap("finishPanel/next");
    game.advance(1s);
    tap("gameplay/map");
    EXPECT_THAT(game.text(city).toStdString(), testing::StartsWith("5/"));

    game.pressBack();
    game.advance(1s);
    tap("welcome/map");
    EXPECT_THAT(game.text(city).toStdString(), testing::StartsWith("5/"));
}

TEST_F(LevelMapScreen, TheHalfSolvedPuzzleResumesUntilAnotherIsOpened)
{
    const auto switchTo = [&](const QString& puzzle) {
        tap("gameplay/map");
        openSection("istanbul1");
        tap(puzzle);
    };
    // Level 4 is GALATA 5, the puzzle that is left half solved with the four letters of KALE. A
    // look at the map and back keeps them, but opening GALATA 2 throws them away, so the last
    // return finds an empty board.
    game.playAt({.level = 4});
    game.swipe("KALE");
    switchTo("GALATA 5");
    EXPECT_EQ(game.shownLetters(), 4);
    switchTo("GALATA 2");
    EXPECT_EQ(game.shownLetters(), 0);
    switchTo("GALATA 5");
    EXPECT_EQ(game.shownLetters(), 0);
}

TEST_F(LevelMapScreen, FinishingASectionUnlocksTheNextOnce)
{
    game.playAt({.level = 8});
    finishSection();
    // Caught in the middle of the unlocking: the lock is already shaking, and the picture behind
    // it is still hidden.
    game.advance(1.4s);
    EXPECT_NE(game.item<Node>("istanbul2/lockImage").angle(), 0);
    EXPECT_FALSE(game.isShown("istanbul2/bgImage"));
    game.advance(1.5s);
    EXPECT_TRUE(game.isShown("istanbul2/bgImage"));
    EXPECT_EQ(game.text("istanbul2/percentage"), "%0");

    openSection("istanbul2");
    EXPECT_EQ(game.screen(), Screens::SubLevelScreen);
    // Returning to the list must not play the unlocking again, so a single "lock" is expected for
    // the whole test.
    game.pressBack();
    game.settle();
    EXPECT_THAT(celebrations(), ElementsAre("lock"));
}

TEST_F(LevelMapScreen, FinishingACityStampsThePassportAndThenUnlocksTheNextCityInView)
{
    game.usesShippedContent = true;
    // The last level of the seventeenth city. The puzzle that follows it in the list opens the
    // next city, and its section is the one to be unlocked.
    game.playAt({.level = 17 * puzzlesPerCity - 1});
    const QString city = progress().getCurrentPuzzle().puzzleUpperLevel;
    const QString next = progress().puzzleList[17 * puzzlesPerCity].puzzleLevel;
    finishSection();

    // Neither the key nor the map's button breaks off the stamping.
    game.pressBack();
    game.tap("levelMap/back");
    game.advanceUntil([&] { return game.isShown("book/page4/" + city + "/imprint"); });
    // Page 3 has turned until it stands edge-on, and page 4 with the new stamp lies flat.
    EXPECT_EQ(game.item<Node>("book/page3").angleY(), 90);
    EXPECT_EQ(game.item<Node>("book/page4").angleY(), 0);
    EXPECT_FALSE(game.isShown("passportPanel/close"));
    game.screenshot("passport-stamping");

    // The unlocking starts once the passport has closed, and by then the list must have scrolled
    // to the next city, or the player would miss it.
    game.advanceUntil([&] { return game.sounds().contains("lock"); });
    EXPECT_FALSE(game.isShown("passportPanel"));
    EXPECT_TRUE(isWhollyInView(next));
    game.advance(0.3s);
    game.screenshot("map-unlocking");
    game.settle();
    EXPECT_THAT(celebrations(), ElementsAre("stamp", "lock"));

    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
    game.quit();
    EXPECT_EQ(game.savedPreferences()["Stamped-" + city].toString(), "10.03.2026");
}

TEST_F(LevelMapScreen, ACitysStampIsSavedWithItsLastLevelAndAGameKilledBeforeTheStampingKeepsIt)
{
    game.playAt({.level = 53});
    const QString city = progress().puzzleList[53].puzzleUpperLevel;
    QList<PuzzleWord> words = progress().puzzleList[53].PuzzleWords;
    for (const PuzzleWord& word : words)
        game.swipe(word.word);
    // A single frame passes after the last word, so the stamp has to be saved with the solved
    // level. Saving it with the stamping on the map would lose it to the kill that follows.
    game.step();
    EXPECT_EQ(game.savedPreferences()["Stamped-" + city].toString(), "10.03.2026");
    game.kill();

    game.start();
    game.settle();
    game.tap("welcome/passport");
    game.advance(2s);
    game.tap("passportPanel/next");
    game.advance(2s);
    game.screenshot("passport-after-a-kill");
    EXPECT_EQ(game.text("book/" + city + "/imprint"), "10.03.2026");
}

TEST_F(LevelMapScreen, TheStampingWaitsForAnInterstitialToEnd)
{
    // The advert stays open until the test closes it, and 15 seconds without a celebration show
    // that the stamping is held back rather than merely slow.
    game.skipsInterstitials = false;
    game.playAt({.level = 53});
    finishSection();
    game.advance(15s);
    EXPECT_THAT(celebrations(), IsEmpty());
    Adverts::closeInterstitial(game);
    game.advance(15s);
    EXPECT_THAT(celebrations(), ElementsAre("stamp", "lock"));
}

TEST_F(LevelMapScreen, ReplayingACitysEndStampsItOnlyIfThatWasMissed)
{
    game.startAt({.level = 60});
    tap("welcome/map");
    // Level 53 ends the first city as HİSAR 9. A start at level 60 lies beyond it with no stamp
    // saved, so the first replay makes up for it and the second finds it in place. Neither unlocks
    // anything, as the next section is already open.
    for (const QStringList& expected : {QStringList{"stamp"}, QStringList{}}) {
        openSection("istanbul6");
        tap("HİSAR 9");
        finishSection();
        game.advance(12s);
        EXPECT_EQ(celebrations(), expected);
    }

    // Nothing is left over to unlock a section that has long been open.
    game.pressBack();
    game.settle();
    tap("welcome/play");
    tap("gameplay/map");
    game.settle();
    EXPECT_THAT(celebrations(), IsEmpty());
}

TEST_F(LevelMapScreen, TheLastPuzzleOpensItsPanelAndTheGameStartsOver)
{
    // The last of the 108 puzzles. No city comes after it, so there is a stamp but no lock.
    game.playAt({.level = 107});
    finishSection();
    game.advanceUntil([&] { return game.isShown("gameOverPanel/BG"); });
    EXPECT_THAT(celebrations(), ElementsAre("stamp"));
    EXPECT_EQ(game.text("gameOverPanel/date"), "10.03.2026");
    game.advance(2s);
    // Back does not leave the map while the panel is up; the player goes on with its ok button,
    // which sets the game to the first puzzle.
    game.pressBack();
    game.screenshot("all-puzzles-finished");
    EXPECT_EQ(game.screen(), Screens::MainLevelScreen);

    tap("gameOverPanel/ok");
    EXPECT_EQ(progress().currentPuzzleIndex(), 0);
    game.pressBack();
    game.settle();
    tap("welcome/play");
    EXPECT_EQ(game.text("levelName"), "GALATA 1");
}

TEST_F(LevelMapScreen, TheListOpensAtThePlayersCityAndHoldsOnlyThePicturesInView)
{
    game.usesShippedContent = true;
    for (const int height : {960, 1200}) {
        game.windowSize = {540, height};
        // Puzzle 30 past the start of the sixth city, far enough down that the list has to scroll
        // by itself to show it.
        game.startAt({.level = 5 * puzzlesPerCity + 30});
        const QString section = progress().getCurrentPuzzle().puzzleLevel;
        tap("welcome/map");
        game.screenshot(QString("map-%1").arg(height));
        EXPECT_TRUE(isWhollyInView(section));
        EXPECT_THAT(picturesHeld(), Contains(section));
        EXPECT_LE(picturesHeld().size(), 13);

        tap(section);
        game.screenshot(QString("map-section-%1").arg(height));
        // The list gives up its pictures while a section is open, so they take no memory behind
        // it.
        EXPECT_THAT(picturesHeld(), IsEmpty());
        game.pressBack();
        EXPECT_EQ(game.text("levelMap/header"), "DUVERU TIRVALO");

        // Each pull starts with short moves and goes on with long ones, 650 pixels in all. 25 of
        // them are to bring the list to its end on either height.
        for (int pull = 0; pull < 25; ++pull)
            game.drag({{270, 750}, {270, 720}, {270, 690}, {270, 400}, {270, 100}});
        game.screenshot(QString("map-end-%1").arg(height));
        EXPECT_TRUE(isWhollyInView(progress().puzzleList.last().puzzleLevel));
        EXPECT_LE(picturesHeld().size(), 3);
        game.quit();
    }
}

TEST_F(LevelMapScreen, TheListOpensAtTheCityOfTheLevelLeftButADailyPuzzleLeadsToThePlayersOwn)
{
    game.usesShippedContent = true;
    // The frontier lies in the second city and the earlier level in the first, seven before its
    // end, so the two cases expect different cities.
    const int frontier = puzzlesPerCity + 30;
    const int earlier = puzzlesPerCity - 7;
    const struct {
        const char* left;
        std::function<void()> play;
        QStringList wayToTheList;
        /// A level of the city that the list is to show.
        int expected;
    } cases[] = {
        {"daily", [this] { tap("welcome/dailyPuzzle"); }, {"back", "welcome/map"}, frontier},
        {"earlier-city",
         [this] {
             tap("welcome/map");
             openSection(progress().puzzleList[earlier].puzzleLevel);
             tap(progress().puzzleList[earlier].puzzleName);
         },
         {"back", "levelMap/back"},
         earlier},
    };
    // Leaving a daily puzzle leads to the welcome screen, so its map button comes next. Leaving a
    // level opened from the map leads to its section, and from there back to the list.
    for (const auto& [left, play, wayToTheList, expected] : cases) {
        SCOPED_TRACE(left);
        game.startAt({.level = frontier});
        play();
        ASSERT_TRUE(game.isShown("gameplay"));
        // Either lies in another city than the player's: the daily puzzle borrows the name of one.
        EXPECT_NE(levelManager().level->puzzleUpperLevel, progress().puzzleList[frontier].puzzleUpperLevel);
        for (const QString& button : wayToTheList)
            tap(button);
        EXPECT_EQ(game.screen(), Screens::MainLevelScreen);
        game.screenshot(QString("map-after-%1").arg(left));
        const QString section = progress().puzzleList[expected].puzzleLevel;
        // The card is looked up first, so one that the list has not made fails the check before
        // its place is asked for.
        EXPECT_TRUE(game.find("levelMap/" + section) && isWhollyInView(section));
        game.quit();
    }
}
} // namespace
