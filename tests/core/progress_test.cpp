/*
 * Plays a simulated game through GameDriver and checks the progress that it keeps: levels, advert
 * gates, prompts, coins and play time. Changes reach the store at the end of a frame, so a test
 * steps the game before a kill, which drops what is unsaved, and then starts again to see what
 * survived. Play time has two views, the running count and the stored one, which may trail it.
 * StoreRewrites hooks into the driver's steps to count the writes between two points.
 */
#include "core/progress/game_data_controller.h"
#include "core/services/fraud_prevention_helper.h"
#include "core/services/zelto_timer.h"
#include "core/storage/serialization.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/game_driver.h"

#include <sys/stat.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {
using Progress = GameTest;

/// Counts the times that the game writes its store, each of which puts a new file in the old one's place.
class StoreRewrites {
public:
    explicit StoreRewrites(GameDriver& game) : m_game(game), m_last(fileNumber())
    {
        game.afterEachStep = [this] {
            // A write may still be under way in the background, so it is finished before the file
            // is looked at. Several writes within one step count as one.
            m_game.finishBackgroundWork();
            if (const ino_t number = fileNumber(); number != m_last) {
                ++m_count;
                m_last = number;
            }
        };
    }
    // The hook holds a pointer to this object, so the object must stay where it is until the
    // destructor unhooks it.
    Q_DISABLE_COPY_MOVE(StoreRewrites)
    ~StoreRewrites() { m_game.afterEachStep = {}; }

    int count() const { return m_count; }

private:
    // Gives 0 while there is no file, so the very first write counts as well.
    ino_t fileNumber() const
    {
        struct stat status {};
        return ::stat(QFile::encodeName(m_game.dataFolder().filePath("preferences.json")), &status) == 0
                   ? status.st_ino
                   : 0;
    }

    // Must stay declared ahead of m_last, whose initial value is read through it.
    GameDriver& m_game;
    ino_t m_last;
    int m_count = 0;
};

// Entries are stored under a serialized name, so the plain key would find nothing. An absent entry
// counts as 0.
int savedPlayTime(const GameDriver& game)
{
    const QString key = SerializationExtensions::Serialize(QString(ZeltoTimer::TIMER_SAVE_KEY));
    const QString entry = game.savedPreferences()[key].toString();
    return entry.isEmpty() ? 0
                           : SerializationExtensions::Deserialize<ZeltoTimer::TimerSafeInt>(entry).Value();
}

int countedPlayTime()
{
    return ZeltoTimer::Instance()->SecondsPast().Value();
}

TEST_F(Progress, TheCatalogueIsInNumericOrderAndKnowsItsBoundaries)
{
    game.startAt({});
    EXPECT_EQ(progress().puzzleList, game.levels);
    EXPECT_EQ(progress().getPuzzles("moscow2"), game.levels.mid(63, 9));
    EXPECT_EQ(progress().getPuzzleIndex(game.levels[17]), 17);
    EXPECT_EQ(progress().getPuzzleIndex(game.dailyLevels[0]), -1);

    // A case holds the finished index, the expected boundary code, the section to open and the
    // city just completed. Index 10 ends nothing (0), 8 ends a section (-2), 53 ends a city (-3)
    // and 107 ends the whole catalogue (-1).
    const std::tuple<int, int, QString, QString> cases[] = {
        {10, 0, "", ""}, {8, -2, "istanbul2", ""}, {53, -3, "moscow1", "ISTANBUL"}, {107, -1, "", "MOSCOW"}};
    for (const auto& [finished, boundary, section, city] : cases) {
        progress().willOpenSubLevel = progress().willOpenUpperLevel = "";
        progress().setCurrentPuzzleIndex(finished);
        EXPECT_EQ(progress().checkIsLevelFinished(), boundary);
        progress().IncreaseCurrentPuzzleIndex();
        EXPECT_EQ(progress().checkIsLevelFinishedForNext(), boundary);
        EXPECT_EQ(progress().willOpenSubLevel, section);
        EXPECT_EQ(progress().willOpenUpperLevel, city);
    }
    EXPECT_EQ(progress().currentPuzzleIndex(), -1);
    EXPECT_EQ(progress().highestPuzzleIndex(), 108);
    // Asking for the current level at index -1 falls back to the first level and moves the index
    // to 0, so this check has to come between the two checks of the index.
    EXPECT_EQ(progress().getCurrentPuzzle(), game.levels[0]);
    EXPECT_EQ(progress().currentPuzzleIndex(), 0);
}

TEST_F(Progress, LevelsThatCannotBePlayedEndTheStartWithAReason)
{
    game.levels[11].PuzzleWords[0].startColumn = 1;
    EXPECT_THAT([&] { game.start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                           "12.json: the word \"KALEM\" does not lie on its board")));
    game.quit();
    game.device().fatalError.clear();
    game.levels.clear();
    EXPECT_THAT([&] { game.start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("GameData is empty")));
}

TEST_F(Progress, NegativeNumbersUnderValidTagsStartFromZero)
{
    game.startAt({.level = std::numeric_limits<int>::min(), .coins = -5, .score = -1});
    EXPECT_EQ(progress().highestPuzzleIndex().Value(), 0);
    EXPECT_EQ(progress().score().Value(), 0);
    EXPECT_EQ(game.coins(), 0);
    EXPECT_TRUE(game.log.contains("The saved balance is -5"));
}

TEST_F(Progress, AReplayLeavesTheFrontierAndEachMilestoneIsSentOnce)
{
    game.startAt({.level = 8});
    progress().setCurrentPuzzleIndex(5);
    progress().IncreaseCurrentPuzzleIndex();
    EXPECT_EQ(progress().highestPuzzleIndex(), 8);

    // The replay of level 5 has left the current index at 6. Six more levels, 6 to 11, take the
    // highest index from 8 to 12 and pass the milestone 9 on the way.
    for (int solved = 6; solved < 12; ++solved)
        progress().IncreaseCurrentPuzzleIndex();
    // The end of the frame saves it.
    game.step();
    game.kill();
    game.start();
    EXPECT_EQ(progress().highestPuzzleIndex(), 12);
    EXPECT_THAT(game.events().filter("ce_level_complete"), ElementsAre("ce_level_complete_9"));
}

TEST_F(Progress, AdvertGatesOpenWithProgressAndCloseForGoodWithTheEntitlement)
{
    game.startAt({});
    // The cases sit on both sides of each edge: type 1 opens at 2 and type 2 at 7, while type 3
    // stays open throughout.
    const std::tuple<int, bool, bool> cases[] = {
        {1, true, true}, {2, false, true}, {6, false, true}, {7, false, false}};
    for (const auto& [highest, noBanners, noInterstitials] : cases) {
        progress().setHighestPuzzleIndex(highest);
        EXPECT_EQ(progress().isAdsRemoved(1), noBanners);
        EXPECT_EQ(progress().isAdsRemoved(2), noInterstitials);
        EXPECT_FALSE(progress().isAdsRemoved(3));
    }
    progress().RemoveAds();
    game.step();
    game.kill();
    game.start();
    EXPECT_TRUE(progress().isAdsRemoved() && progress().isAdsRemoved(1) && progress().isAdsRemoved(3));
}

TEST_F(Progress, PromptsFireOnceFromTheirLevelOn)
{
    game.startAt({.hasSeenPrompts = false});
    const std::pair<bool (*)(), int> prompts[] = {
        {&OneTimePrompts::isFirstTimeDictionaryInformPnael, 3},
        {&OneTimePrompts::isTimeToOpenBayramPanel, 12},
        {&OneTimePrompts::isTimeToOpenDailyInformPanel, 15},
        {&OneTimePrompts::isTimeToShowNoAdsPanel, 13},
    };
    // A check that answers true also uses its prompt up, so the next one answers false. The last
    // prompt is tried at 12 after 15 was set, so the setter must be able to lower the index.
    for (const auto& [isDue, level] : prompts) {
        progress().setHighestPuzzleIndex(level - 1);
        EXPECT_FALSE(isDue());
        progress().setHighestPuzzleIndex(level);
        EXPECT_TRUE(isDue());
        EXPECT_FALSE(isDue());
    }
    progress().setCurrentPuzzleIndex(14);
    EXPECT_TRUE(progress().isTimeToOpenRatePanel() && progress().isTimeToOpenRatePanel());
    preferences().setInt("DontAskAgainRatePanel", 0);
    EXPECT_FALSE(progress().isTimeToOpenRatePanel());
}

TEST_F(Progress, CoinsInFlightAreSavedAtTheEndOfTheirFrameAndCountedOnceWhenTheyLand)
{
    game.startAt({.coins = 0});
    progress().coinsInFlight.earn(30);
    EXPECT_EQ(progress().shownCredit(), 0);
    game.step();
    game.kill();

    game.start();
    EXPECT_EQ(progress().credit(), 30);
    const auto landed = progress().coinsInFlight.earn(5);
    const auto taken = progress().coinsInFlight.earn(-20);
    EXPECT_EQ(progress().shownCredit(), 30);
    progress().coinsInFlight.land(landed);
    // Landing the same entry again must change nothing: 30 becomes 35 once, and the -20 then
    // brings it to 15.
    progress().coinsInFlight.land(landed);
    EXPECT_EQ(progress().shownCredit(), 35);
    progress().coinsInFlight.land(taken);
    EXPECT_EQ(progress().shownCredit(), 15);
    EXPECT_EQ(progress().credit(), 15);
}

TEST_F(Progress, ANewUsersPlayTimeAddsUpAcrossRunsButNotWhilePaused)
{
    game.start();
    // Only the whole seconds of each run count: 200.5 and 100.5 give 300 and not 301, and the 200
    // paused seconds add nothing.
    game.advance(200.5s);
    game.pause();
    game.advance(200s);
    game.resume();
    // This is the level with which the old user further down starts. Reaching it while the time is
    // being counted must not waive the gate.
    progress().setHighestPuzzleIndex(3);
    game.quit();
    game.start();
    game.advance(100.5s);
    EXPECT_EQ(ZeltoTimer::Instance()->SecondsPast().Value(), 300);
    // The gate opens only past its limit: it is still closed at 300 seconds and open at 301.
    EXPECT_FALSE(FraudPreventionHelper::Instance()->IsTimeUp(5min));
    game.advance(1s);
    EXPECT_TRUE(FraudPreventionHelper::Instance()->IsTimeUp(5min));
}

TEST_F(Progress, AnUntouchedGameWritesItsPlayTimeOnceAMinuteAndElseWithTheNextSave)
{
    const std::pair<const char*, std::function<void()>> places[] = {
        {"on the welcome screen", [&] { game.startAt({.level = 3}); }},
        {"on a level", [&] { game.playAt({.level = 3}); }},
    };
    for (const auto& [place, goThere] : places) {
        SCOPED_TRACE(place);
        goThere();
        // Clear of a minute's end, so that two of them fall into the two minutes.
        game.advanceUntil([] { return countedPlayTime() % 60 == 30; }, 2min);
        {
            const StoreRewrites rewrites(game);
            game.advance(120s);
            EXPECT_EQ(rewrites.count(), 2);
        }
        EXPECT_EQ(savedPlayTime(game), countedPlayTime() / 60 * 60);

        // The count of the last five seconds goes with what the player saves next.
        game.advanceUntil([] { return countedPlayTime() % 60 == 7; }, 2min);
        // At a count of 187, say, this is 180 and the stored value must be 185, as the value kept
        // ready for the next save moves on in steps of five seconds.
        const int minute = countedPlayTime() / 60 * 60;
        game.tap("settings");
        game.tap("settingsPanel/reminders");
        game.step();
        EXPECT_EQ(savedPlayTime(game), minute + 5);
        game.quit();
    }
}

TEST_F(Progress, APauseOrAQuitSavesThePlayTimeAndAKillLosesLessThanAMinute)
{
    game.startAt({.level = 3});
    // What is stored is a multiple of five: a pause at 69 leaves 65, and a quit at 83 leaves 80,
    // from which the next run counts on.
    game.advanceUntil([] { return countedPlayTime() == 69; }, 2min);
    game.pause();
    EXPECT_EQ(savedPlayTime(game), 65);
    game.resume();
    game.advanceUntil([] { return countedPlayTime() == 83; }, 2min);
    game.quit();
    EXPECT_EQ(savedPlayTime(game), 80);

    game.start();
    EXPECT_EQ(countedPlayTime(), 80);
    game.advanceUntil([] { return countedPlayTime() == 139; }, 2min);
    game.kill();
    game.start();
    EXPECT_GT(countedPlayTime(), 139 - 60);
}

TEST_F(Progress, AnOldUserPassesEveryTimeGate)
{
    game.startAt({.level = 3});
    EXPECT_TRUE(FraudPreventionHelper::Instance()->IsTimeUp(60min));
    EXPECT_TRUE(game.log.contains("Ignore timer, this is old user!"));
}
} // namespace
