/*
 * Lets a bot play the levels and daily puzzles day by day in a single game, then checks the
 * milestones logged, the panels dismissed, the passport's stamps and the bot's own ledger. The
 * short form covers one city in seven days, the long one all the content.
 */
#include "proof/proof_length.h"
#include "support/bot.h"

using testing::ElementsAreArray;
using testing::IsSupersetOf;

namespace {
constexpr int allLevels = 1134;
constexpr int allDailyPuzzles = 366;

void expectStamps(GameDriver& game, Bot& bot, int cities)
{
    constexpr int citiesPerPage = 5;
    bot.restart();
    bot.hands().tap("welcome/passport");
    for (int city = 0; city < cities; ++city) {
        // The passport opens on its cover, so city 0 already needs a turn, and cities 5, 10 and so
        // on need the next. The time before the tap lets an earlier movement end.
        if (city % citiesPerPage == 0) {
            game.advance(2s);
            bot.hands().tap("passportPanel/next");
            game.advance(2s);
        }
        const QString imprint = "book/" + bot.levels()[city * puzzlesPerCity].puzzleUpperLevel + "/imprint";
        EXPECT_TRUE(game.isShown(imprint)) << imprint.toStdString();
        EXPECT_NE(game.text(imprint), "") << imprint.toStdString() << " has no date";
    }
}

TEST(Proof, ABotPlaysTheWholeJourneyAndEveryCoinIsAccountedFor)
{
    const int levels = shortOrLong(puzzlesPerCity, allLevels);
    const int days = shortOrLong(7, allDailyPuzzles);
    const QStringList milestones = {"lvl020", "lvl050", "ctymos", "lvl100", "ctysfo",
                                    "lvl250", "ctytok", "lvl500", "ctyrom", "ctybue"};
    GameDriver game;
    // Only a leap year has a day for every daily puzzle.
    Bot bot(game, {2028, 1, 1});
    ASSERT_EQ(bot.levels().size(), allLevels);
    ASSERT_EQ(bot.dailyPuzzles().size(), allDailyPuzzles);

    bot.playUpTo(1);
    bot.restart();
    for (int day = 1; day <= days; ++day) {
        if (day > 1)
            bot.sleep();
        bot.playDailyPuzzle();
        // Integer division spreads the levels and still ends exactly on the last: 54 levels in 7
        // days give 7, 15, 23 and finally 54.
        bot.playUpTo(levels * day / days);
        ASSERT_FALSE(HasFailure()) << "on day " << day;
        if (day % 30 == 0)
            std::cout << "Day " << day << ": " << bot.ledger().coins() << " coins" << std::endl;
    }
    if (levels == allLevels) {
        game.advance(1s);
        game.screenshot("journeys-end");
        bot.hands().tap("gameOverPanel/ok");
    }
    game.settle();

    EXPECT_EQ(bot.solvedDailyPuzzles().size(), days);
    // The pattern admits just names with three characters after the prefix, and the order counts.
    EXPECT_THAT(game.events().filter(QRegularExpression("^(lvl|cty)...$")),
                ElementsAreArray(milestones.first(shortOrLong(3, 10))));
    EXPECT_THAT(
        bot.hands().dismissed().keys(),
        IsSupersetOf(QStringList{"interstitialAdvert/close", "secondLevelInform/ok", "bonusWordInform/ok",
                                 "extraWordInform/ok", "dictionaryTutorial/ok", "ratePanel/close"}));
    expectStamps(game, bot, levels / puzzlesPerCity);
    bot.checkLedger();
    std::cout << bot.ledger().score() << " points and " << bot.ledger().coins() << " coins" << std::endl;
}
} // namespace
