/*
 * Uses the three hints, randomHint, pickUpHint and multiHint, and checks the letters they show
 * against the coins or free uses they cost. The fixture sets up larger levels and a way to pick a
 * cell; the tests then cover locks, tutorials, empty purses and interrupted reveals. Several
 * restart or kill the game part way, because payment, letters and the level's end have to be saved
 * before the animation has shown them.
 */
#include "core/progress/game_data_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/level/level_manager.h"
#include "platform/preferences.h"
#include "support/game_driver.h"

using testing::IsSupersetOf;

namespace {
class Hints : public GameTest {
protected:
    // Two draws of seven letters need more than the eleven that the plain level has, so level 40,
    // where that happens, uses the large one.
    Hints()
    {
        for (const int index : {9, 36, 40})
            game.levels[index] = FixtureLevels::placedAt(index, FixtureLevels::large());
    }

    void pick(GridCellController* cell)
    {
        game.tap("pickUpHint");
        game.tap(cell);
        game.advance(1s);
    }

    const QVariantMap noFreeUses = {{"FreePickUpHintCount", 0}, {"FreeMultiHintCount", 0}};
};

TEST_F(Hints, EachRevealsItsLettersForItsPriceAndTheyAreThereAfterARestart)
{
    game.playAt({.level = 40, .coins = 1340, .preferences = noFreeUses});
    // The prices are 40, 100 and 200: 1340 falls to 1300, then 1200, then 1000, while the letters
    // go from 1 to 2 to 9.
    game.tap("randomHint");
    game.advance(1s);
    EXPECT_EQ(game.shownLetters(), 1);
    EXPECT_EQ(game.text("shop"), "1.300");

    pick(game.firstHiddenCell());
    EXPECT_EQ(game.shownLetters(), 2);
    game.tap("multiHint");
    game.settle();
    EXPECT_EQ(game.shownLetters(), 9);
    EXPECT_EQ(game.text("shop"), "1.000");
    // Events count levels from one, so index 40 is logged as 041.
    EXPECT_THAT(game.events(),
                IsSupersetOf({"c_booster_lamp_041", "c_booster_hammer_041", "c_booster_multihint_041"}));

    game.restart();
    game.tap("play");
    game.advance(1s);
    EXPECT_EQ(game.shownLetters(), 9);
    EXPECT_EQ(game.coins(), 1000);
}

TEST_F(Hints, FreeUsesAreSpentBeforeCoinsAndACancelledSelectionCostsNothing)
{
    game.playAt({.level = 12, .coins = 0});
    game.tap("pickUpHint");
    game.advance(0.5s);
    game.screenshot("pick-a-cell");
    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::PickUpHintScreen);
    game.tap("pickUpSelection/close");

    // The first round still finds x2, so the selection closed above used up nothing.
    for (const char* badge : {"x2", "x1"}) {
        EXPECT_EQ(game.text("pickUpHint"), badge);
        pick(game.firstHiddenCell());
    }
    EXPECT_EQ(game.text("pickUpHint"), "100");
    game.tap("pickUpHint");
    EXPECT_EQ(game.screen(), Screens::ShopPanel);
    EXPECT_EQ(game.shownLetters(), 2);
}

TEST_F(Hints, WithNeitherAFreeUseNorTheCoinsEachOpensTheShopAndRevealsNothing)
{
    // Each purse is one coin short of the hint's price.
    for (const auto& [hint, coins] : {std::pair("randomHint", 39), {"pickUpHint", 99}, {"multiHint", 199}}) {
        SCOPED_TRACE(hint);
        game.playAt({.level = 40, .coins = coins, .preferences = noFreeUses});
        game.tap(hint);
        game.advance(1s);
        EXPECT_EQ(game.screen(), Screens::ShopPanel);
        EXPECT_EQ(game.shownLetters(), 0);
        EXPECT_EQ(game.coins(), coins);
        game.quit();
    }
}

TEST_F(Hints, ALockedOneNamesTheLevelToReachEvenBeyondTheList)
{
    // 5000 lies beyond the list, and the warning below still has to name a real level.
    game.setRemoteValues({{"MultiHintUnlockIndex", 5000}});
    game.playAt({.level = 8});
    game.tap("pickUpHint");
    game.advance(1s);
    EXPECT_EQ(
        game.text("pickUpWarning"),
        "Bulmacadaki istediğin bir harfi açabilmek için <i><b>İSTANBUL-KIZ KULESİ 1</b></i> seviyesine ulaş!");
    game.screenshot("hint-locked");
    game.tap("multiHint");
    EXPECT_TRUE(game.text("multiWarning").contains("MOSKOVA-NOVODEVİÇİ 9"));
    game.settle();
    EXPECT_FALSE(game.isShown("pickUpWarning") || game.isShown("multiWarning"));
    EXPECT_EQ(game.shownLetters(), 0);
}

TEST_F(Hints, TheTutorialsRunOnceAndCostNothing)
{
    game.playAt({.level = 9, .coins = 0, .preferences = {{"ShowPickUpHint", 0}, {"ShowMultiHint", 0}}});
    game.screenshot("pick-a-cell-tutorial");
    // The tutorial lets no word through: KALEM would have shown five letters, but only the picked
    // one is there below.
    game.swipe("KALEM");
    game.tap("pickUpHint");
    game.advance(0.5s);
    EXPECT_TRUE(game.isShown("pickUpHand"));
    EXPECT_FALSE(game.isShown("pickUpSelection/close"));
    game.tap(game.firstHiddenCell());
    game.settle();
    EXPECT_EQ(game.shownLetters(), 1);
    EXPECT_EQ(game.text("pickUpHint"), "x2");

    progress().setHighestPuzzleIndex(36);
    game.restart();
    game.tap("play");
    game.advance(1s);
    EXPECT_TRUE(game.isShown("multiWarning"));
    game.screenshot("multi-hint-tutorial");
    game.tap("multiHint");
    game.settle();
    // Seven new letters join the one kept from the first tutorial, and the badge stays at x2
    // because the tutorial's use is free.
    EXPECT_EQ(game.shownLetters(), 8);
    EXPECT_EQ(game.text("multiHint"), "x2");

    game.pressBack();
    game.settle();
    game.tap("play");
    game.advance(1s);
    EXPECT_FALSE(game.isShown("multiWarning") || game.isShown("pickUpWarning"));
}

TEST_F(Hints, TwoPressedTogetherCannotSpendTheSameCoins)
{
    game.playAt({.level = 40, .coins = 220, .preferences = noFreeUses});
    game.tap("multiHint");
    // The first tap has to take its 200 at once; the 20 left cannot pay the 40 for this hint, so
    // only seven letters appear.
    game.tap("randomHint");
    game.settle();
    EXPECT_EQ(game.shownLetters(), 7);
    EXPECT_EQ(game.coins(), 20);
}

TEST_F(Hints, ARevealThatIsInterruptedIsChargedExactlyOnceAndKeepsEveryLetterItBought)
{
    game.playAt({.level = 40, .coins = 1000, .preferences = noFreeUses});
    game.tap("multiHint");
    game.advance(0.3s);
    game.pressBack();
    game.settle();
    EXPECT_EQ(game.coins(), 800);
    game.tap("play");
    game.settle();
    EXPECT_EQ(game.shownLetters(), 7);

    game.tap("multiHint");
    game.advance(0.3s);
    game.pause();
    // The pause already finds the second charge made, 800 - 200, before the reveal has gone on.
    EXPECT_EQ(game.coins(), 600);
    game.resume();
    game.settle();
    EXPECT_EQ(game.shownLetters(), 14);
    EXPECT_EQ(game.text("shop"), "600");
}

TEST_F(Hints, OneThatCompletesTheLastWordEndsTheLevelOnceAndKeepsTheBackKeyOff)
{
    game.playAt({.level = 12, .coins = 100});
    game.swipe("KALEM");
    game.swipe("KALE");
    game.advance(2s);
    // KALEM and KALE show eight of eleven letters; two of the picks for the rest are free and the
    // last takes the 100 coins.
    for (int hidden = 3; hidden > 0; --hidden)
        pick(game.firstHiddenCell());
    game.pressBack();
    game.settle();
    EXPECT_EQ(game.screen(), Screens::LevelFinishPanel);
    EXPECT_EQ(progress().highestPuzzleIndex(), 13);
    EXPECT_EQ(game.coins(), 0);
}

TEST_F(Hints, SevenLettersThatSolveTheLevelSaveItsEndWithThemAndAGameKilledAnyMomentAfterOpensTheNext)
{
    // The last level of the city. The bonus word MAL shares its M with ELMA.
    Puzzle last = FixtureLevels::plain();
    // The sixth column makes room for MAL, which starts at the M in column 3.
    last.columnCount = 6;
    last.PuzzleWords.append({2, 3, "MAL", true, true});
    game.levels[53] = FixtureLevels::placedAt(53, last);
    const QString city = game.levels[53].puzzleUpperLevel;

    for (const Seconds killedAfter : {Seconds(0), Seconds(0.05), Seconds(0.67), Seconds(1.5), Seconds(4)}) {
        SCOPED_TRACE(QString("killed %1 s after").arg(killedAfter.count()).toStdString());
        game.playAt({.level = 53, .coins = 300, .score = 1000, .preferences = noFreeUses});
        for (const char* word : {"KEL", "KALEM", "ELMA"})
            game.swipe(word);
        game.advance(2s);
        ASSERT_EQ(game.text("shop"), "300");
        const QList<GridCellController*> bonusCells =
            levelManager().board->cellsOf(levelManager().level->PuzzleWords.last());
        // All three coins, M's included, must still be unpaid here, or the sum below would not
        // prove what the end pays.
        ASSERT_EQ(std::ranges::count_if(bonusCells, [](auto* cell) { return cell->coin != nullptr; }), 3);
        ASSERT_TRUE(bonusCells.first()->isLetterShown());
        game.tap("multiHint");
        game.advance(killedAfter);
        // Even at zero seconds the game gets this one frame, and the whole end must be saved
        // within it.
        game.step();
        game.kill();

        game.start();
        game.settle();
        EXPECT_EQ(progress().highestPuzzleIndex(), 54);
        EXPECT_EQ(progress().currentPuzzleIndex(), 54);
        EXPECT_EQ(progress().score(), 1000 + 16);
        // Less the hint, with the coin of M, which a word has shown, but none for the letters that the hint
        // has opened; the extra word's coin and the section's reward.
        EXPECT_EQ(game.coins(), 300 - 200 + 1 + 1 + 20);
        EXPECT_EQ(preferences().getInt("DT_FinishedLevel"), 1);
        EXPECT_EQ(preferences().getString("Stamped-" + city), "10.03.2026");
        EXPECT_EQ(preferences().getInt("FreeMultiHintCount"), 0);
        game.tap("play");
        game.advance(1s);
        EXPECT_EQ(game.text("levelName"), game.levels[54].puzzleName);
        EXPECT_EQ(game.shownLetters(), 0);
        EXPECT_EQ(game.coins(), 122);
        game.quit();
    }
}

TEST_F(Hints, SevenLettersThatSolveTheLevelAppearOneByOneBeforeItsEnd)
{
    game.playAt({.level = 45, .coins = 0});
    game.swipe("KALEM");
    game.advance(2s);
    game.tap("multiHint");
    game.step();
    EXPECT_EQ(progress().highestPuzzleIndex(), 46) << "paid in the frame of the draw";
    // Returns the steps taken until the condition holds, or 600 if it does not by then, so that a
    // failure cannot hang the test.
    const auto frames = [&](const std::function<bool()>& until) {
        int count = 0;
        for (; !until() && count < 600; ++count)
            game.step();
        return count;
    };
    // KALEM has shown five letters, so the waits run from the sixth to the eleventh. The first
    // entry counts from the draw and not from a letter, and is left out of the gaps.
    QList<int> letterFrames;
    for (int letters = 6; letters <= 11; ++letters)
        letterFrames.append(frames([&] { return game.shownLetters() >= letters; }));
    // 0.18 s apart.
    for (const int gap : letterFrames.mid(1))
        EXPECT_NEAR(gap, 11, 1);
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen) << "the back key waits for the end";
    EXPECT_GT(frames([&] { return game.screen() == Screens::LevelFinishPanel; }), 10);
    game.settle();
    EXPECT_TRUE(game.isShown("finishPanel/next"));
    EXPECT_EQ(game.text("multiHint"), "x1");
    EXPECT_EQ(game.text("finishPanel/score"), QString::number(13));
}

TEST_F(Hints, TheBulbPulsesForAPlayerWhoIsStuckAndCanPay)
{
    game.playAt({.level = 3, .coins = 39});
    const auto pulsesWithin = [this](Seconds time) {
        const Node& bulb = game.item<Node>("randomHint");
        bool hasPulsed = false;
        // Looks after every step, since a pulse that has come and gone would be missed at the end,
        // and runs the full time even after a pulse, because the later waits build on it.
        for (Seconds passed{}; passed < time; passed += GameDriver::frameTime) {
            game.step();
            hasPulsed |= bulb.scale() > 1.1;
        }
        return hasPulsed;
    };
    EXPECT_FALSE(pulsesWithin(30s));
    // The player has been stuck for 30 s, so the one missing coin was all that held the pulse
    // back.
    progress().setCredit(40);
    EXPECT_TRUE(pulsesWithin(1s));
    EXPECT_FALSE(pulsesWithin(23s));

    for (int wrong = 0; wrong < 15; ++wrong)
        game.swipe("MK");
    EXPECT_FALSE(pulsesWithin(20s));
    // Fifteen wrong swipes are not yet enough; the sixteenth brings the pulse within a second.
    game.swipe("MK");
    EXPECT_TRUE(pulsesWithin(1s));
}
} // namespace
