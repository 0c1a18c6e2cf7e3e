#include "core/progress/game_data_controller.h"
#include "support/game_driver.h"

using testing::IsSupersetOf;

namespace {
class Hints : public GameTest {
protected:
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
    for (int hidden = 3; hidden > 0; --hidden)
        pick(game.firstHiddenCell());
    game.pressBack();
    game.settle();
    EXPECT_EQ(game.screen(), Screens::LevelFinishPanel);
    EXPECT_EQ(progress().highestPuzzleIndex(), 13);
    EXPECT_EQ(game.coins(), 0);
}

TEST_F(Hints, TheBulbPulsesForAPlayerWhoIsStuckAndCanPay)
{
    game.playAt({.level = 3, .coins = 39});
    const auto pulsesWithin = [this](Seconds time) {
        const Node& bulb = game.item<Node>("randomHint");
        bool hasPulsed = false;
        for (Seconds passed{}; passed < time; passed += GameDriver::frameTime) {
            game.step();
            hasPulsed |= bulb.scale() > 1.1;
        }
        return hasPulsed;
    };
    EXPECT_FALSE(pulsesWithin(30s));
    progress().setCredit(40);
    EXPECT_TRUE(pulsesWithin(1s));
    EXPECT_FALSE(pulsesWithin(23s));

    for (int wrong = 0; wrong < 15; ++wrong)
        game.swipe("MK");
    EXPECT_FALSE(pulsesWithin(20s));
    game.swipe("MK");
    EXPECT_TRUE(pulsesWithin(1s));
}
} // namespace
