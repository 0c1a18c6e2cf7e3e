/*
 * Drives the daily puzzle from the welcome button through the level to the calendar, the month's
 * stars and their gifts. The date chooses the puzzle, stamps caught in it become stars, and the
 * stars fill a bar for the month that pays at certain totals. Tests set the device's clock and
 * restart or kill the game at awkward moments, then compare the screen with the saved preferences.
 * The daily puzzle and the regular level each keep a record of their own, and several tests make
 * sure that neither touches the other.
 */
#include "core/progress/puzzle_record.h"
#include "core/storage/masked_preferences.h"
#include "gameplay/hints/hint_reveal.h"
#include "gameplay/level/level_manager.h"
#include "monetisation/shop/ads_controller.h"
#include "platform/preferences.h"
#include "progression/daily/calendar_item.h"
#include "support/adverts.h"
#include "support/daily_puzzle_player.h"

using namespace DailyPuzzlePlayer;
using testing::IsSupersetOf;

namespace {
class DailyPuzzle : public GameTest {
protected:
    DailyPuzzle()
    {
        for (int index = 0; index < game.dailyLevels.size(); ++index) {
            game.dailyLevels[index] = puzzle();
            // Naming each puzzle by its index lets a test see which one the date chose.
            game.dailyLevels[index].puzzleName = QString::number(index);
        }
    }

    void openPuzzle()
    {
        game.tap("welcome/dailyPuzzle");
        game.advance(1s);
    }

    // Begins close to a threshold, so that one puzzle can pass it: 14 stars and 1 more make 15,
    // which brings the gift of 50.
    void startWithMonthStars(int stars)
    {
        game.startAt({.level = 12});
        MaskedPreferences::setInt("TotalGainedStar", stars);
    }

    void restartOn(QDate date, QTime time = {12, 0})
    {
        // The clock has to change first, because the restarted game takes its date from it.
        game.device().setNow({date, time});
        game.restart();
    }

    void leaveLevel()
    {
        game.pressBack();
        game.advance(1.5s);
    }

    /// Solves today's puzzle, and waits until the panel wants a tap.
    void solveAndWatch(int stars)
    {
        openPuzzle();
        solveFor(game, stars);
        game.advance(12s);
    }

    /// The gold stars that a day shows.
    int starsShown(const QString& day)
    {
        // Counts by colour as well as by visibility, since a star can be shown without being won.
        return int(std::ranges::count_if(game.item<CalendarItem>(day).stars(), [](const Node* star) {
            return GameDriver::isShown(star) && star->color() == QColor("#ffc533");
        }));
    }

    int litStars()
    {
        int lit = 0;
        for (const QString star : {"Star1", "Star2", "Star3"})
            lit += game.item("stampBar/" + star).property("isLit").toBool();
        return lit;
    }

    // Goes through a variant so that numbers and texts both come out as text. A missing key gives
    // an empty one.
    QString saved(const QString& key) { return game.savedPreferences()[key].toVariant().toString(); }
};

TEST_F(DailyPuzzle, ADayGoesFromNewToSolvedAndThenAsksToComeBack)
{
    game.startAt({.level = 12});
    EXPECT_EQ(game.text("dailyPuzzle/Month"), "MART");
    EXPECT_EQ(game.text("dailyPuzzle/Day"), "10");
    EXPECT_TRUE(game.isShown("dailyPuzzle/NotiIcon"));

    openPuzzle();
    EXPECT_EQ(levelManager().level->puzzleName, "6") << "day 69 of the year, with 7 puzzles";
    // A daily puzzle opens with one letter given. The regular level further down opens with none.
    EXPECT_EQ(game.shownLetters(), 1);
    EXPECT_EQ(game.text("stampBar/count"), "");
    leaveLevel();
    // Opening the puzzle is enough to clear the mark. The other icon needs it solved.
    EXPECT_FALSE(game.isShown("dailyPuzzle/NotiIcon"));
    EXPECT_FALSE(game.isShown("dailyPuzzle/FinishedIcon"));

    openPuzzle();
    game.swipe("KALEM");
    solveFor(game, 2);
    // Back is pressed all through the ending. It must neither skip the result nor lose the stars.
    for (int second = 0; second < 10; ++second) {
        game.pressBack();
        game.advance(1s);
    }
    EXPECT_EQ(game.screen(), Screens::DailyPuzzleFinsihScreen);
    EXPECT_EQ(game.text("dailyResult/title"), "MART 2026");
    EXPECT_EQ(game.text("monthBar/total"), "2");
    EXPECT_EQ(starsShown("calendar/day 10"), 2);
    EXPECT_EQ(game.coins(), 201) << "a coin for the extra word";
    // The puzzle was opened twice, but only the first time is reported as a start.
    EXPECT_EQ(game.events().count("ce_daily_puzzle_start"), 1);
    EXPECT_THAT(game.events(), IsSupersetOf({"ce_daily_puzzle_finish", "c_dailypuzzle_solved"}));

    game.tap("dailyResult/continue");
    game.advance(1s);
    EXPECT_EQ(game.text("levelName"), "KIZ KULESİ 4");
    EXPECT_FALSE(game.isShown("stampBar"));
    EXPECT_EQ(game.shownLetters(), 0);

    game.restart();
    EXPECT_TRUE(game.isShown("dailyPuzzle/FinishedIcon"));
    openPuzzle();
    // A solved puzzle opens its calendar again instead of the level.
    EXPECT_EQ(starsShown("calendar/day 10"), 2);
    EXPECT_EQ(game.text("dailyResult/play/day"), "10");
    game.tap("dailyResult/play");
    game.advance(1s);
    game.screenshot("daily-come-back");
    game.tap("comeBack/ok");
    game.advance(1s);
    EXPECT_FALSE(game.isShown("comeBack"));
    leaveLevel();
    // Back leads from here straight to the welcome screen, not to the calendar behind.
    EXPECT_FALSE(game.isShown("dailyResult"));
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
}

// Five stamps make one star and the sixth makes the second, so leaving right after the sixth word
// shows whether the catch was saved before its flight.
TEST_F(DailyPuzzle, AResumedPuzzleKeepsItsFirstLetterItsStampsAndItsStars)
{
    game.startAt({.level = 12});
    openPuzzle();
    game.restart();
    openPuzzle();
    EXPECT_EQ(game.shownLetters(), 1);

    catchStamps(game, 5);
    game.screenshot("daily-puzzle");
    EXPECT_EQ(litStars(), 1);
    // Left before the sixth stamp has taken off.
    game.swipe(missingWord(game, true));
    game.restart();
    openPuzzle();
    EXPECT_EQ(game.text("stampBar/count"), "6");
    // Six stamps fill half of the meter.
    EXPECT_EQ(game.item("stampBar/meter").property("value"), 0.5);
    EXPECT_EQ(litStars(), 2);
    EXPECT_NE(stampCell(game), nullptr);

    // Day 70 gives 70 % 7 = 0, and nothing of yesterday's unfinished puzzle may carry over.
    restartOn({2026, 3, 11});
    openPuzzle();
    EXPECT_EQ(levelManager().level->puzzleName, "0");
    EXPECT_EQ(game.shownLetters(), 1);
    EXPECT_EQ(litStars(), 0);
}

TEST_F(DailyPuzzle, AWordOutlivesAGameKilledRightAfter)
{
    game.startAt({.level = 12});
    openPuzzle();
    game.swipe(missingWord(game, false));
    game.advance(1s);
    const int letters = game.shownLetters();
    game.kill();

    game.start();
    game.settle();
    openPuzzle();
    // Makes sure that the word really uncovered letters beyond the given one. Otherwise the
    // comparison below would prove nothing.
    EXPECT_GT(letters, 1);
    EXPECT_EQ(game.shownLetters(), letters);
}

TEST_F(DailyPuzzle, AHintThatUncoversTheStampMovesItOnWithoutCountingIt)
{
    game.startAt({.level = 40});
    openPuzzle();
    // Kept to compare with later: the stamp has to end up on another cell, and on one whose letter
    // is still hidden.
    GridCellController* first = stampCell(game);
    game.tap("pickUpHint");
    game.tap(first);
    game.advance(2s);
    ASSERT_NE(stampCell(game), nullptr);
    EXPECT_NE(stampCell(game), first);
    EXPECT_FALSE(stampCell(game)->isLetterShown());
    // The count stays empty, as before the first catch, because a hint took the letter.
    EXPECT_EQ(game.text("stampBar/count"), "");
}

TEST_F(DailyPuzzle, TheStampPassesOverAWordThatHintsHaveFilled)
{
    game.startAt({.level = 12});
    // As when a hint has just uncovered the last letter of the last word, and taken the stamp from it.
    PuzzleRecord{6, {}, {11, 11, 11}, {0, 1, 2}, {}}.write(PuzzleType::DailyPuzzle);
    // The record's 6 is the puzzle of day 69, so the game resumes it instead of starting afresh.
    // The word at index 11 is already full, and the stamp must go to another one.
    openPuzzle();
    ASSERT_NE(stampCell(game), nullptr);
    EXPECT_FALSE(stampCell(game)->isLetterShown());
}

TEST_F(DailyPuzzle, HintsAloneSolveItAndMoveTheStampButWinNoStar)
{
    // Hints cost coins, so the balance has to last for many days of them.
    game.startAt({.level = 40, .coins = 20000});
    QDate day(2026, 3, 10);
    for (const char* hint : {"multiHint", "randomHint"}) {
        // Chance may leave the stamp's cell to the last, so it can take a few days to see the stamp move.
        QSet<GridCellController*> stamped;
        // Two different cells on one day prove that the stamp moved. The end of March bounds the
        // search.
        while (stamped.size() < 2 && day.month() == 3) {
            stamped.clear();
            openPuzzle();
            // The level stops being playable once it is solved. The limit of 30 keeps a hint that
            // does nothing from looping for ever.
            for (int use = 0; levelManager().isPlayable() && use < 30; ++use) {
                if (GridCellController* cell = stampCell(game))
                    stamped.insert(cell);
                game.tap(hint);
                game.advance(3s);
            }
            // A puzzle solved by hints alone still counts as played, though it wins no star.
            EXPECT_THAT(saved("DailyPuzzlePlayedDays").split(','), testing::Contains(day.toString("d")));
            EXPECT_EQ(MaskedPreferences::getInt("TotalGainedStar"), 0);
            day = day.addDays(1);
            // Other random numbers, so that the next day's hints fall elsewhere. The day also
            // carries over to the second kind of hint, as a solved puzzle cannot be played again.
            ++game.seed;
            restartOn(day);
        }
        EXPECT_GT(stamped.size(), 1) << hint;
    }
}

TEST_F(DailyPuzzle, TheRegularAndTheDailyRecordEachHoldOnlyTheirOwnLevel)
{
    // The regular level gets one extra word, one word of the grid and one hint, and the daily
    // puzzle then gets different ones. Each saved key must show only its own side.
    game.playAt({.level = 12});
    game.swipe("KEL");
    game.swipe("KALE");
    game.advance(2s);
    game.tap("randomHint");
    game.advance(1s);
    leaveLevel();

    openPuzzle();
    EXPECT_EQ(game.shownLetters(), 1);
    game.swipe("KALEM");
    catchStamps(game, 1);
    leaveLevel();

    game.restart();
    EXPECT_EQ(saved("PuzzleExtraWord"), "KEL");
    EXPECT_EQ(saved("DailyPuzzleExtraWord"), "KALEM");
    EXPECT_EQ(saved("PuzzleWordIndexes"), "1");
    // The regular hint is the one bought above, the daily one is the letter given at the start,
    // and the daily word is the one caught with the stamp.
    for (const char* key : {"HintWordIndexes", "DailyHintWordIndexes", "DailyPuzzleWordIndexes"})
        EXPECT_EQ(saved(key).split(',', Qt::SkipEmptyParts).size(), 1) << key;

    // Neither the daily puzzle's end nor a new day touches the regular level.
    openPuzzle();
    solveFor(game, 0);
    restartOn({2026, 3, 11});
    game.tap("welcome/play");
    game.advance(1s);
    // Four letters of KALE and one from the hint.
    EXPECT_EQ(game.shownLetters(), 5);
    EXPECT_EQ(game.text("wordBag"), "1");
}

TEST_F(DailyPuzzle, PassingAThresholdOffersItsGiftWhichIsPaidOnce)
{
    // Without a video the double button stays hidden, and the single gift is still offered.
    Adverts::setNetworks(game, "fail");
    startWithMonthStars(3);
    openPuzzle();
    solveFor(game, 3);
    game.advanceUntil([&] { return game.isShown("dailyResult/today"); });
    game.advance(0.8s);
    EXPECT_EQ(starsShown("dailyResult/today"), 3);
    // The result first shows today's stars with the old total. Only when they have flown does the
    // bar read 3 + 3 = 6, which passes the threshold of 5.
    EXPECT_EQ(game.text("monthBar/total"), "3");
    game.screenshot("daily-today");

    game.settle();
    EXPECT_EQ(game.text("monthBar/total"), "6");
    EXPECT_EQ(game.text("gift/collect"), "TOPLA 25");
    // The way on opens only after the gift is collected.
    EXPECT_FALSE(game.isShown("dailyResult/continue"));
    EXPECT_FALSE(game.isShown("gift/collectDouble"));
    game.tap("gift/collect");
    // The second tap comes before the coins have landed and must not pay again: 200 + 25.
    game.tap("gift/collect");
    game.settle();
    EXPECT_EQ(game.coins(), 225);
    EXPECT_TRUE(game.isShown("dailyResult/continue"));
    game.restart();
    EXPECT_EQ(game.coins(), 225);
}

TEST_F(DailyPuzzle, AFinishedVideoDoublesTheGiftAndAnInterstitialLeadsOn)
{
    game.skipsInterstitials = false;
    // A month of four rows, which leaves the offer the least room.
    game.device().setNow({{2027, 2, 20}, {12, 0}});
    // 14 + 1 reaches 15 and its gift of 50, which the video makes 100. The 200 at the start become
    // 300.
    startWithMonthStars(14);
    solveAndWatch(1);
    EXPECT_EQ(game.text("gift/collectDouble"), "TOPLA 100");
    game.screenshot("daily-month-gift");
    game.tap("gift/collectDouble");
    Adverts::finishRewarded(game);
    game.settle();
    EXPECT_EQ(game.coins(), 300);
    EXPECT_FALSE(game.isShown("dailyResult/gift"));
    EXPECT_THAT(game.events(),
                IsSupersetOf({"_rewarded_daily_puzzle_end_double", "ce_rewarded_daily_puzzle_end_double",
                              "c_ad_rewarded_dailypuzzle_gift"}));

    game.tap("dailyResult/continue");
    Adverts::closeInterstitial(game);
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
    game.restart();
    EXPECT_EQ(game.coins(), 300);
}

TEST_F(DailyPuzzle, AnAbandonedVideoLeavesTheSingleGiftAndALateRewardAddsNothing)
{
    startWithMonthStars(4);
    solveAndWatch(1);
    game.tap("gift/collectDouble");
    Adverts::abandonRewarded(game);
    // Closing the video pays nothing yet but leaves the offer open, unlike the daily gift box,
    // where it ends the offer.
    EXPECT_EQ(game.coins(), 200);
    game.tap("gift/collect");
    // Stands for a reward that the advert reports after the single gift was taken. Paying it would
    // give 250.
    AdsController::instance->RewardUser();
    game.settle();
    EXPECT_EQ(game.coins(), 225);
}

TEST_F(DailyPuzzle, StarsBeyondAFullBarPayCoinsAndANewMonthStartsEmpty)
{
    startWithMonthStars(49);
    solveAndWatch(3);
    game.tap("gift/collect");
    game.settle();
    // 49 + 3 stars pass the last threshold, which pays 500. With the bar full, its total is no
    // longer shown.
    EXPECT_EQ(game.coins(), 700);
    EXPECT_FALSE(game.isShown("monthBar/total"));

    restartOn({2026, 3, 11});
    solveAndWatch(2);
    // Two stars at 5 coins each. The month's total stays at 52, as these stars were paid out and
    // not added.
    EXPECT_EQ(game.coins(), 710);
    EXPECT_EQ(MaskedPreferences::getInt("TotalGainedStar"), 52);

    restartOn({2026, 4, 1});
    EXPECT_EQ(game.coins(), 710);
    solveAndWatch(0);
    EXPECT_EQ(game.text("dailyResult/title"), "NİSAN 2026");
    EXPECT_EQ(game.text("monthBar/total"), "0");
    EXPECT_TRUE(game.isShown("dailyResult/continue"));
    // Each entry is written with a comma before it. A day without stars needs its 0, because days
    // and stars are matched by position.
    EXPECT_EQ(saved("DailyPuzzlePlayedDays"), ",1");
    EXPECT_EQ(saved("DailyPuzzleGainedStars"), ",0");
}

TEST_F(DailyPuzzle, AGameKilledAtTheLastWordKeepsTheDayItsStarsAndItsGift)
{
    startWithMonthStars(3);
    openPuzzle();
    solveFor(game, 3);
    game.kill();
    game.start();
    // The second start shows that the gift of 25 was paid once, although its panel was never seen
    // before the kill.
    game.restart();

    EXPECT_EQ(saved("DailyPuzzlePlayedDays"), ",10");
    EXPECT_EQ(saved("DailyPuzzleGainedStars"), ",3");
    EXPECT_EQ(game.coins(), 225);
    openPuzzle();
    EXPECT_EQ(game.text("monthBar/total"), "6");
}

TEST_F(DailyPuzzle, SevenLettersThatSolveItSaveTheDayWithThemAndTakeTheStampTheyUncover)
{
    game.startAt({.level = 40});
    openPuzzle();
    // One short of the second star, which the stamp that the hint takes would bring.
    catchStamps(game, 5);
    // The set counts a cell once, even if it is listed for two crossing words.
    const auto hiddenCells = [] {
        const auto cells = levelManager().hintReveal->FindAllAvailableCellForPickUpBooster();
        return QSet(cells.begin(), cells.end()).size();
    };
    // One use of the hint uncovers up to seven letters, so with seven left it solves the puzzle.
    // Words without the stamp go first, to keep the catches at five.
    while (hiddenCells() > 7)
        game.swipe(missingWord(game, false).isEmpty() ? missingWord(game, true) : missingWord(game, false));
    game.advance(2s);
    ASSERT_NE(stampCell(game), nullptr);
    game.tap("multiHint");
    // The kill comes just after the hint has acted, long before any result screen.
    game.advance(0.05s);
    game.step();
    game.kill();

    game.start();
    game.settle();
    EXPECT_EQ(saved("DailyPuzzlePlayedDays"), ",10");
    // Five catches give one star. Had the hint's stamp counted as the sixth, there would be two.
    EXPECT_EQ(saved("DailyPuzzleGainedStars"), ",1");
    EXPECT_EQ(MaskedPreferences::getInt("TotalGainedStar"), 1);
    EXPECT_EQ(preferences().getInt("DT_FinishedDailyPuzzle"), 1);
    EXPECT_EQ(preferences().getInt("FreeMultiHintCount"), 1);
    EXPECT_TRUE(game.isShown("dailyPuzzle/FinishedIcon"));
    openPuzzle();
    EXPECT_EQ(game.text("monthBar/total"), "1");
}

TEST_F(DailyPuzzle, MidnightBringsANewPuzzleAfterTwoWaitsAndItsStarsFlyAgain)
{
    game.startAt({.level = 12});
    restartOn({2026, 3, 10}, {23, 59});
    solveAndWatch(1);
    game.tap("dailyResult/continue");
    game.advance(1s);
    leaveLevel();

    game.advance(150s);
    EXPECT_EQ(game.text("dailyPuzzle/Day"), "10") << "the first check after midnight reads the old date";
    // The next check reads the new date, so the mark for a fresh puzzle comes within another 90
    // seconds.
    game.advanceUntil([&] { return game.isShown("dailyPuzzle/NotiIcon"); }, 90s);
    EXPECT_EQ(game.text("dailyPuzzle/Day"), "11");

    openPuzzle();
    EXPECT_EQ(litStars(), 0);
    solveFor(game, 2);
    game.advanceUntil([&] { return game.isShown("dailyResult/today"); });
    EXPECT_EQ(starsShown("dailyResult/today"), 2);
    game.settle();
    // The bar goes on from yesterday's 1 star, while the stamps in the level began at none.
    EXPECT_EQ(game.text("monthBar/total"), "3");
}

TEST_F(DailyPuzzle, APuzzlePlayedAcrossMidnightCountsForItsOwnDayAndLeavesTheNextToPlay)
{
    game.startAt({.level = 12});
    restartOn({2026, 3, 10}, {23, 59, 50});
    openPuzzle();
    // Midnight passes while the level is open. The puzzle has to remember the day on which it was
    // opened.
    game.advance(150s);
    solveFor(game, 1);
    game.advance(12s);
    EXPECT_EQ(saved("DailyPuzzlePlayedDays"), ",10");
    EXPECT_EQ(starsShown("calendar/day 10"), 1);

    game.tap("dailyResult/continue");
    game.advance(1s);
    leaveLevel();
    EXPECT_TRUE(game.isShown("dailyPuzzle/NotiIcon"));
    openPuzzle();
    // Solving yesterday's puzzle after midnight must not use up day 70's, which is 70 % 7 = 0.
    EXPECT_EQ(levelManager().level->puzzleName, "0");
}

TEST_F(DailyPuzzle, TheCalendarStartsOnTheRightWeekdayAndShowsWhatCanBeReadOfDamagedTexts)
{
    game.device().setNow({{2026, 3, 24}, {12, 0}});
    startWithMonthStars(17);
    preferences().setString("DailyPuzzlePlayedDays", ",2,x,4,5,11,12,20");
    // Matched by position: 2 has 3, x is dropped together with its 3, 4 has 1, 5 has an unreadable
    // number and shows 0, 11 has 2, 12 has 3, and 20 has no number left and shows 0.
    preferences().setString("DailyPuzzleGainedStars", ",3,3,1,?,2,3");
    solveAndWatch(2);
    game.screenshot("daily-calendar");

    // The 24th comes from the puzzle solved just now, added behind the damaged texts.
    const QMap<int, int> played = {{2, 3}, {4, 1}, {5, 0}, {11, 2}, {12, 3}, {20, 0}, {24, 2}};
    for (int day = 1; day <= 31; ++day) {
        const QString cell = QString("calendar/day %1").arg(day);
        EXPECT_EQ(starsShown(cell), played.value(day)) << day;
        EXPECT_EQ(game.item<CalendarItem>(cell).isplayed, played.contains(day)) << day;
        // Days after today have no shield yet.
        EXPECT_EQ(game.isShown(cell + "/Shield"), day <= 24) << day;
    }
    // The 1st is a Sunday, which ends the Turkish week.
    EXPECT_EQ(game.item("calendar/day 1").x(), game.item("calendar/day 8").x());
    // 2 March 2026 is a Monday and so stands in the first column.
    EXPECT_EQ(game.item("calendar/day 2").x(), 0);
}

TEST_F(DailyPuzzle, TheButtonWaitsForTheDateAndItsIntroductionForTheWelcomeScreen)
{
    game.device().isOnline = false;
    game.startAt({.level = 15, .preferences = {{"isTimeToOpenDailyInformPanel", 0}}});
    EXPECT_FALSE(game.isShown("dailyPuzzle"));
    game.tap("welcome/play");
    game.advance(1s);
    // The date arrives while a level is open, where the introduction must wait.
    game.device().isOnline = true;
    game.advance(1s);

    leaveLevel();
    EXPECT_TRUE(game.isShown("dailyIntroduction"));
    game.screenshot("daily-introduction");
    game.tap("welcome/play");
    game.pressBack();
    // Neither the play button nor Back gets past the introduction. Only the daily puzzle's own
    // button does.
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);

    openPuzzle();
    EXPECT_TRUE(game.isShown("stampBar"));
    leaveLevel();
    EXPECT_TRUE(game.isShown("welcome"));
    EXPECT_FALSE(game.isShown("dailyIntroduction"));
}

TEST_F(DailyPuzzle, AnEmptyListHidesTheButton)
{
    game.dailyLevels.clear();
    // The same preference as in the test above, where it brings the introduction. With no puzzles
    // there is nothing to introduce.
    game.startAt({.level = 15, .preferences = {{"isTimeToOpenDailyInformPanel", 0}}});
    EXPECT_FALSE(game.isShown("dailyPuzzle"));
    EXPECT_FALSE(game.isShown("dailyIntroduction"));
}

TEST_F(DailyPuzzle, AShippedPuzzleGivesThreeStarsToWhoFollowsTheStamps)
{
    game.usesShippedContent = true;
    game.windowSize = {540, 1200};
    game.startAt({.level = 40});
    game.screenshot("daily-welcome-tall");
    openPuzzle();
    catchStamps(game, 4);
    game.screenshot("daily-puzzle-tall");
    // Catches stamps for as long as one is on the grid. The words that never carried one are left
    // for solveLevel.
    while (stampCell(game))
        catchStamps(game, 1);
    game.solveLevel();
    game.settle();
    game.screenshot("daily-calendar-tall");
    EXPECT_EQ(starsShown("calendar/day 10"), 3);
}
} // namespace
