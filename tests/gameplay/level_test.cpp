/*
 * Plays whole levels and checks what a swipe earns, how a level ends, and what is kept when the
 * game is left, paused, restarted or killed. Progress lives in two places that the tests compare:
 * the screen, read by item names, and the saved preferences, which hold the found words and hinted
 * letters of the level in play. Levels below the highest index reached are replays and pay
 * nothing. The remaining tests cover notices, praise, music, the exit question and test mode.
 */
#include "core/progress/game_data_controller.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/game_driver.h"

#include <QJsonArray>
#include <QJsonDocument>

using testing::Contains;
using testing::ElementsAre;

namespace {
class Level : public GameTest {
protected:
    Level()
    {
        game.levels[3] = FixtureLevels::placedAt(3, FixtureLevels::withBonusWord());
        // EL stands in the squares of ELMA, so that word completes it.
        game.levels[5].PuzzleWords.append({0, 3, "EL", false});
    }

    void resume()
    {
        game.restart();
        game.tap("play");
        game.advance(1s);
    }

    // OpenLevel takes no index and opens the current one, so the index has to be set first.
    static void openFromMap(int index)
    {
        gameManager().CloseWellcomeScreen();
        progress().setCurrentPuzzleIndex(index);
        levelManager().OpenLevel();
    }
};

TEST_F(Level, EachKindOfWordGetsItsOwnAnswer)
{
    game.playAt({.level = 2});
    // The turns share one game, so each row gives the state after the rows above it: the repeated
    // MAL must leave the bag at 1.
    const std::tuple<QString, QStringList, int, QString> turns[] = {
        {"K", {}, 0, ""},
        {"KLM", {"wrongWord"}, 0, ""},
        {"KALE", {"correctWord", "wordsGotoPuzzle"}, 4, ""},
        {"KALE", {"correctWordButFound"}, 4, ""},
        {"MAL", {}, 4, "1"},
        {"MAL", {}, 4, "1"},
        {"ELA", {}, 4, "2"},
    };
    for (const auto& [word, sounds, letters, bag] : turns) {
        SCOPED_TRACE(word.toStdString());
        game.sounds().clear();
        game.swipe(word);
        game.advance(2s);
        // Swiping adds one sound for each letter touched, so the answer's own sounds begin after
        // word.size() entries.
        EXPECT_EQ(game.sounds().mid(word.size()), sounds);
        EXPECT_EQ(game.shownLetters(), letters);
        EXPECT_EQ(game.text("wordBag"), bag);
        EXPECT_FALSE(game.isShown("bubble"));
    }

    game.tap("wordBag");
    game.advance(1s);
    EXPECT_EQ(game.text("wordBagPanel"), "ELA, MAL");
    game.screenshot("word-bag");
    const auto area = [this](const QString& name) {
        const QQuickItem& item = game.item(name);
        return item.mapRectToScene(item.boundingRect());
    };
    const QRectF bag = area("wordBagPanel") | area("wordBagPanel/close");
    for (const char* hint : {"randomHint", "pickUpHint", "multiHint"})
        EXPECT_FALSE(bag.intersects(area(hint))) << hint;
    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
    // The back key left the panel open, so its own button has to close it before the key works
    // again.
    game.tap("wordBagPanel/close");
    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
}

TEST_F(Level, TheFrontierPaysScoreBonusCoinsAndExtraWordsButAReplayPaysNothing)
{
    game.playAt({.level = 3, .coins = 0, .score = 990});
    game.swipe("KEL");
    game.swipe("MAL");
    game.swipe("KALE");
    game.advance(2s);
    game.screenshot("level-with-bonus-word");
    game.solveLevel();
    // KEL and MAL pay one coin each as extra words, and the bonus word LAM pays three.
    EXPECT_EQ(game.text("shop"), "5");
    // 990 and one point for each letter of KALEM, KALE, ELMA and LAM: 5 + 4 + 4 + 3 = 16.
    EXPECT_EQ(game.text("finishPanel/score"), "1.006");
    game.tap("next");
    game.advance(1s);
    EXPECT_EQ(game.text("levelName"), "GALATA 5");
    EXPECT_EQ(game.text("wordBag"), "");
    EXPECT_THAT(game.events(), Contains("c_start_level_005"));

    openFromMap(3);
    game.advance(1s);
    EXPECT_FALSE(game.isShown("board/coin"));
    game.swipe("KEL");
    game.solveLevel();
    EXPECT_EQ(game.coins(), 5);
    EXPECT_EQ(progress().score(), 1006);
    EXPECT_EQ(progress().currentPuzzleIndex(), 4);
    EXPECT_EQ(progress().highestPuzzleIndex(), 4);
}

TEST_F(Level, AReplayedSectionEndGoesStraightOnWithoutItsReward)
{
    game.playAt({.level = 20, .coins = 0});
    // Level 8 ends a section, and the frontier at 20 makes this visit a replay.
    openFromMap(8);
    game.advance(1s);
    game.swipe("KEL");
    game.solveLevel();
    EXPECT_TRUE(game.isShown("finishPanel/next"));
    EXPECT_FALSE(game.isShown("sectionBanner") || game.isShown("finishPanel/collect") ||
                 game.isShown("wordBag"));
    EXPECT_EQ(game.coins(), 0);
    game.tap("finishPanel/next");
    game.settle();
    EXPECT_EQ(game.screen(), Screens::MainLevelScreen);
    EXPECT_EQ(progress().highestPuzzleIndex(), 20);
}

TEST_F(Level, TurkishLettersAreTheirOwnOnTheWheelInTheRecordAndInEveryList)
{
    Puzzle& level = game.levels[6];
    level.LettersInPuzzle = "ÖĞÜTÇİŞI";
    level.rowCount = 3;
    level.columnCount = 4;
    level.PuzzleWords = {{0, 0, "ÖĞÜT", true}, {0, 2, "ÜÇ", false}, {1, 1, "İÇ", true}};
    QJsonArray items;
    for (const char* word : {"ÖĞÜT", "ÜÇ", "İÇ", "ÇIT", "ÖTÜŞ", "İŞ"})
        items.append(QJsonObject{{"key", word}, {"value", "Bir anlam."}});
    Files::write(game.assetFolder().filePath("Config/tdksozluk.json"),
                 QJsonDocument(QJsonObject{{"items", items}}).toJson());

    game.playAt({.level = 6});
    game.swipe("IÇ");
    EXPECT_EQ(game.sounds().last(), "wrongWord");
    for (const char* word : {"İÇ", "ÖTÜŞ", "İŞ", "ÇIT"})
        game.swipe(word);
    game.settle();
    EXPECT_EQ(game.shownLetters(), 2);

    resume();
    EXPECT_EQ(game.shownLetters(), 2);
    game.tap("wordBag");
    game.advance(1s);
    EXPECT_EQ(game.text("wordBagPanel"), "ÇIT, İŞ, ÖTÜŞ");
    game.tap("wordBagPanel/close");
    game.tap("gameplay/dictionary");
    game.advance(1s);
    QStringList listed;
    for (const QQuickItem* entry : game.item("dictionaryPanel/entries").childItems())
        listed.append(entry->objectName());
    // Sorting by code point would put ÖTÜŞ before the words with İ.
    EXPECT_EQ(listed, QStringList({"ÇIT", "İÇ", "İŞ", "ÖTÜŞ"}));
    game.pressBack();
    game.advance(1s);

    // This shows the Ü that ÜÇ lacked, its Ç being shared with İÇ, so ÜÇ is complete without a
    // swipe of its own and the level ends.
    game.swipe("ÖĞÜT");
    game.settle();
    EXPECT_EQ(progress().highestPuzzleIndex(), 7);
}

TEST_F(Level, TheFirstBonusWordAndTheFirstExtraWordAreExplained)
{
    game.playAt({.level = 3, .preferences = {{"isFirstTimeBonusWord", 0}, {"isFirstTimeExtraWord", 0}}});
    game.screenshot("bonus-word-notice");
    game.tap("bonusWordInform/ok");
    game.advance(1s);
    EXPECT_FALSE(game.isShown("wordBag"));
    game.swipe("KEL");
    game.advance(1s);
    game.screenshot("extra-word-notice");
    game.tap("extraWordInform/ok");
    game.advance(1s);
    EXPECT_TRUE(game.isShown("wordBag"));
    game.swipe("MAL");
    game.advance(1s);
    EXPECT_FALSE(game.isShown("extraWordInform"));
}

TEST_F(Level, ASectionsEndOffersItsRewardOnceEvenIfTheGameClosesInMidFlight)
{
    game.playAt({.level = 8, .coins = 0});
    game.solveLevel();
    EXPECT_EQ(game.text("sectionBanner"), "GALATA BÖLÜMÜNÜ BİTİRDİN!");
    EXPECT_EQ(game.text("finishPanel/collect"), "TOPLA 20");
    EXPECT_FALSE(game.isShown("finishPanel/next"));
    game.screenshot("section-end");
    game.tap("finishPanel/collect");
    // The second tap lands on a reward already being collected and must not pay another 20.
    game.tap("finishPanel/collect");
    game.advance(0.7s);
    game.pause();
    // The purse holds the full reward at the pause, though the flight has not been left to finish.
    EXPECT_EQ(game.coins(), 20);
    game.resume();
    game.settle();
    EXPECT_EQ(game.text("shop"), "20");
    EXPECT_TRUE(game.isShown("finishPanel/next"));
}

TEST_F(Level, OverlappingSwipesAndCrossingsEndItOnceAndLeaveNoRecord)
{
    game.playAt({.level = 5});
    // The swipes follow without a wait, and ELMA also completes EL, so several words finish close
    // together; there must still be just one level_complete.
    for (const char* word : {"ELMA", "KALE", "KALEM"})
        game.swipe(word);
    game.settle();
    EXPECT_EQ(game.events().count("level_complete"), 1);
    EXPECT_EQ(progress().highestPuzzleIndex(), 6);
    EXPECT_EQ(preferences().getInt("PuzzleIndexToSave"), -1);
    EXPECT_EQ(preferences().getString("PuzzleWordIndexes"), "");
}

TEST_F(Level, LeavingInMidFlightKeepsTheCoinsAndALevelThatIsAllShownEndsOnReturn)
{
    game.playAt({.level = 3, .coins = 0});
    // LAM is the bonus word, worth three coins, and leaving at once must not lose those still in
    // flight.
    game.swipe("LAM");
    game.pressBack();
    game.settle();
    EXPECT_EQ(game.text("shop"), "3");

    openFromMap(5);
    game.advance(1s);
    EXPECT_EQ(game.shownLetters(), 0);
    for (const char* word : {"KALE", "KALEM", "ELMA"})
        game.swipe(word);
    game.advance(0.4s);
    // Opens the level again after all its words were found but before it has ended, so the end has
    // to come from this new opening.
    openFromMap(5);
    EXPECT_THAT(game.events(), testing::Not(Contains("level_complete")));
    game.settle();
    EXPECT_EQ(game.screen(), Screens::LevelFinishPanel);
    EXPECT_EQ(game.coins(), 3);
}

TEST_F(Level, ARestartResumesItFromTheWelcomeScreenAndFromTheMap)
{
    game.playAt({.level = 20});
    openFromMap(5);
    game.advance(1s);
    game.swipe("ELMA");
    game.swipe("KEL");
    game.settle();
    resume();
    // ELMA is word 2 and EL, completed by it, word 3, so the record names both although only one
    // was swiped.
    EXPECT_EQ(game.savedPreferences()["PuzzleWordIndexes"].toString(), "2,3");
    EXPECT_EQ(game.text("levelName"), "GALATA 6");
    EXPECT_EQ(game.shownLetters(), 4);
    EXPECT_EQ(game.text("wordBag"), "1");

    game.restart();
    openFromMap(5);
    game.advance(1s);
    EXPECT_EQ(game.shownLetters(), 4);
    EXPECT_EQ(game.text("wordBag"), "1");
}

TEST_F(Level, AWordAnExtraWordOrAHintLetterOutlivesAGameKilledRightAfter)
{
    const std::tuple<const char*, std::function<void()>, int, QString, QString> turns[] = {
        {"a word", [&] { game.swipe("KALE"); }, 4, "", "x2"},
        {"an extra word", [&] { game.swipe("MAL"); }, 0, "1", "x2"},
        {"a hint", [&] { game.tap("pickUpHint"), game.tap(game.firstHiddenCell()); }, 1, "", "x1"},
    };
    for (const auto& [turn, play, letters, bag, freePickUps] : turns) {
        SCOPED_TRACE(turn);
        game.playAt({.level = 12});
        play();
        // One frame is all the game gets to save the play before it is killed.
        game.step();
        game.kill();

        game.start();
        game.settle();
        game.tap("play");
        game.advance(1s);
        EXPECT_EQ(game.shownLetters(), letters);
        EXPECT_EQ(game.text("wordBag"), bag);
        // The badge is checked along with the letter, so that a kill can neither lose a hint nor
        // give back the free use it cost.
        EXPECT_EQ(game.text("pickUpHint"), freePickUps);
        game.quit();
    }
}

TEST_F(Level, AGameKilledAnywhereInALevelsEndOpensTheNextLevelWithAllThatItBroughtPaidOnce)
{
    // Level 12 brings one coin, for the extra word MAL. Level 8 ends a section and brings its 20
    // whether or not they were collected before the kill.
    const struct {
        int level;
        Seconds killedAfter;
        bool collects;
        int coins;
    } moments[] = {
        {12, 0s, false, 1}, {12, 1.5s, false, 1}, {12, 3s, false, 1}, {12, 4.5s, false, 1},
        {8, 2s, false, 20}, {8, 4.9s, false, 20}, {8, 6s, true, 20},
    };
    for (const auto& [level, killedAfter, collects, coins] : moments) {
        SCOPED_TRACE(QString("level %1, %2 s").arg(level).arg(killedAfter.count()).toStdString());
        game.playAt({.level = level, .coins = 100, .score = 1000});
        if (level == 12)
            game.swipe("MAL");
        // Lists the words still to find, read afresh from the running level after each swipe, so
        // that a word already completed is not swiped again.
        const auto missing = [&] {
            QList<PuzzleWord> words = levelManager().level.value().PuzzleWords;
            words.removeIf([](const PuzzleWord& word) { return word.isFound; });
            return words;
        };
        while (!missing().isEmpty())
            game.swipe(missing().first().word);
        game.advance(killedAfter);
        if (collects) {
            game.tap("collect");
            game.advance(0.6s);
        }
        game.step();
        game.kill();

        game.start();
        game.settle();
        EXPECT_EQ(progress().highestPuzzleIndex(), level + 1);
        EXPECT_EQ(progress().score(), 1000 + game.levels[level].score());
        EXPECT_EQ(game.coins(), 100 + coins);
        EXPECT_EQ(preferences().getInt("DT_FinishedLevel"), 1);
        game.tap("play");
        game.advance(1s);
        EXPECT_EQ(game.text("levelName"), game.levels[level + 1].puzzleName);
        EXPECT_EQ(game.shownLetters(), 0);
        game.quit();
    }
}

TEST_F(Level, ADamagedRecordIsDroppedAndTheFrontierOpensFresh)
{
    // Empty parts between the commas are skipped. Word 1 is KALE with four letters, and the hint
    // adds letter 3 of ELMA, its last, which makes five.
    const QVariantMap sound = {{"PuzzleIndexToSave", 2},
                               {"PuzzleWordIndexes", ",1,,"},
                               {"HintWordIndexes", "2"},
                               {"HintWordCharcterIndexes", "3"}};
    game.playAt({.level = 4, .preferences = sound});
    EXPECT_EQ(game.shownLetters(), 5);

    // The first four changes break the record in their own ways: a part that is no number, word 3
    // where the words run from 0 to 2, letter 4 where ELMA's run from 0 to 3, and two hint words
    // for one letter. The whole record is then dropped, and the frontier, index 4, opens as GALATA
    // 5 instead of the recorded level 2.
    const std::pair<QString, QVariant> damages[] = {{"PuzzleWordIndexes", "1,x"},
                                                    {"PuzzleWordIndexes", "3"},
                                                    {"HintWordCharcterIndexes", "4"},
                                                    {"HintWordIndexes", "2,0"},
                                                    {"PuzzleIndexToSave", 108}};
    for (const auto& [key, value] : damages) {
        QVariantMap record = sound;
        record[key] = value;
        game.quit();
        game.playAt({.level = 4, .preferences = record});
        EXPECT_EQ(game.text("levelName"), "GALATA 5") << key.toStdString();
        EXPECT_EQ(game.shownLetters(), 0);
    }
}

TEST_F(Level, TheLastWordIsHighlightedAfterThreeSecondsAndTheWholeWheelIsPraised)
{
    game.playAt({.level = 10});
    game.swipe("KALE");
    game.advance(0.8s);
    EXPECT_FALSE(game.isShown("praise"));
    game.swipe("KALEM");
    game.advance(0.8s);
    EXPECT_TRUE(game.isShown("praise"));
    game.screenshot("praise");
    game.advance(2s);
    // The waits since KALEM add up to 2.8 s here, and to 3.8 s at the next look.
    EXPECT_FALSE(game.isShown("board/highlight"));
    game.advance(1s);
    // Only what ELMA still hides is highlighted: its A in row 3, but not its E in row 0, which
    // KALEM has shown.
    EXPECT_TRUE(game.cell(3, 3)->highlight);
    EXPECT_FALSE(game.cell(0, 3)->highlight);
    game.screenshot("last-word");
}

TEST_F(Level, APlainWordIsPraisedWhenItIsTheFourthInARowWithoutPraise)
{
    game.levels[40] = FixtureLevels::placedAt(40, FixtureLevels::large());
    game.playAt({.level = 40});
    QList<bool> praised;
    for (const char* word : {"KALEM", "KİLER", "MERAK", "KİRA", "ERİK", "KARE", "ELMA", "İMA"}) {
        game.swipe(word);
        game.advance(0.8s);
        praised.append(game.isShown("praise"));
        game.advance(1.5s);
    }
    // The count starts again after a praise, so the fourth and the eighth word get it.
    EXPECT_EQ(praised, QList<bool>({false, false, false, true, false, false, false, true}));
}

TEST_F(Level, ACitysMusicRunsOnFromLevelToLevelAndTheMenusPlaysOnce)
{
    game.playAt({.level = 2});
    EXPECT_TRUE(game.audio().channels["music"].loops);
    game.solveLevel();
    game.tap("next");
    game.pressBack();
    // ISTANBUL appears once although two levels were opened: the second finds its music already
    // running.
    EXPECT_THAT(game.sounds().filter(QRegularExpression("bgmusic|ISTANBUL")),
                ElementsAre("bgmusic", "ISTANBUL", "bgmusic"));
    EXPECT_FALSE(game.audio().channels["music"].loops);
}

TEST_F(Level, TheBackKeyOnTheWelcomeScreenAsksBeforeQuitting)
{
    game.startAt({});
    game.pressBack();
    game.advance(1s);
    game.screenshot("exit");
    // The back key closes the question it has opened, so pressing it twice does not quit, and the
    // third press asks again.
    game.pressBack();
    game.advance(1s);
    EXPECT_FALSE(game.isShown("exitConfirm") || game.device().wasAskedToQuit);
    game.pressBack();
    game.advance(1s);
    game.tap("exitConfirm/stay");
    game.advance(1s);
    EXPECT_FALSE(game.isShown("exitConfirm") || game.device().wasAskedToQuit);
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
    game.pressBack();
    game.advance(1s);
    game.tap("exitConfirm/quit");
    EXPECT_TRUE(game.device().wasAskedToQuit);
}

TEST_F(Level, TestModeNamesAWordAndSolvesTheLevel)
{
    game.startAt({.level = 2});
    levelManager().setTestModeOn(true);
    game.tap("play");
    game.advance(1s);
    // KALEM is word 0 of the plain level and still to be found.
    EXPECT_EQ(game.text("hintText"), "KALEM");
    game.tap("solveLevel");
    game.advance(10s);
    EXPECT_EQ(progress().highestPuzzleIndex(), 3);
}
} // namespace
