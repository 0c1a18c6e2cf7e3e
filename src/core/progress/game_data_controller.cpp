/*
 * Loads the player's numbers at start, mends them, and then changes them as puzzles are solved and
 * coins move. Values go through the stored numbers and are written out on pause and on quit, while
 * news for the features goes through `coreLinks()`. The questions about boundaries rest on the
 * current index, so it matters whether they are asked before or after it advances.
 */
#include "core/progress/game_data_controller.h"

#include "core/core_links.h"
#include "core/services/remote_config_controller.h"
#include "platform/notifications.h"
#include "platform/preferences.h"

namespace {
/// A valid tag says only that the number was written with the game's recipe.
void mendNegativeNumbers(GameDataController& data)
{
    const auto isNegative = [](const char* name, int value) {
        if (value < 0)
            Log::error(QString("The saved %1 is %2, so 0 is used").arg(name).arg(value));
        return value < 0;
    };
    // The current index is left out: -1 is its regular value after the last puzzle, and
    // `getCurrentPuzzle` deals with a bad one.
    if (isNegative("highest index", data.highestPuzzleIndex()))
        data.setHighestPuzzleIndex(0);
    if (isNegative("score", data.score()))
        data.setScore(0);
    if (isNegative("balance", data.credit()))
        data.setCredit(0);
}
} // namespace

GameDataController::~GameDataController()
{
    StaticGameDataController::unload();
}

void GameDataController::start()
{
    InitHighestPuzzleIndex();
    InitCurrentPuzzleIndex();
    InitScore();
    InitCredit();
    // Before the balance is shown.
    mendNegativeNumbers(*this);
    coreLinks().showCredit();
    platform().notifications->registerChannel({
        .id = NOTIFICATION_CHANNEL_ID,
        .name = "Default Channel",
        .description = "For Generic Notifications",
        .importance = NotificationChannel::Importance::High,
    });
    // A start is a return, too.
    CancelAllNotifications();
}

void GameDataController::onPause(bool paused)
{
    if (!paused) {
        CancelAllNotifications();
        return;
    }
    // Progress is saved before the reminders are scheduled, as the system may end a paused
    // program.
    preferences().save();
    SetNotification();
}

void GameDataController::onQuit()
{
    // Other components pause after this one, and may write.
    preferences().save();
}

void GameDataController::InitCredit()
{
    _credit.load(tunables().initial_coin);
}

SafeInt GameDataController::credit()
{
    return _credit.get(tunables().initial_coin);
}

void GameDataController::addCredit(int coins)
{
    if (qint64(credit()) + coins < 0)
        Log::error("Asked to take more coins than there are");
    // The sum is made in 64 bits so that it cannot overflow before it is clamped. From
    // 2,147,483,600, adding 100 gives 2,147,483,647; from 30, taking 50 gives 0 and the error
    // above.
    setCredit(int(std::clamp<qint64>(qint64(credit()) + coins, 0, std::numeric_limits<int>::max())));
}

int GameDataController::shownCredit()
{
    // With a balance of 500 and 40 coins in flight, 460 is shown. If spending leaves 20 while
    // those 40 still fly, the result is 0 and not -20.
    return int(std::max<qint64>(qint64(credit()) - coinsInFlight.inTheAir(), 0));
}

void GameDataController::IncreaseCurrentPuzzleIndex()
{
    const int next = currentPuzzleIndex() + 1;
    // With 100 puzzles, solving index 99 makes the current index -1 and the frontier 100, which is
    // the count and not a valid index.
    if (next == puzzleCount()) {
        setCurrentPuzzleIndex(-1);
        setHighestPuzzleIndex(puzzleCount());
    } else {
        setCurrentPuzzleIndex(next);
        // Replaying puzzle 3 with the frontier at 10 only moves on to 4. Solving puzzle 10 raises
        // the frontier to 11, and only then is the level counted and uploaded.
        if (next > highestPuzzleIndex()) {
            setHighestPuzzleIndex(next);
            coreLinks().countFinishedLevel();
            coreLinks().uploadProgress();
        }
    }
    SendLevelEventFirebase();
}

void GameDataController::SendLevelEventFirebase()
{
    static constexpr std::pair<int, const char*> milestones[] = {
        {9, "ce_level_complete_9"}, {27, "ce_level_complete_27"}, {54, "ce_level_complete_54"}};
    for (const auto& [solved, event] : milestones) {
        // The comparison takes in passed milestones too: a frontier of 30 sends both 9 and 27 if
        // neither was sent. The saved key keeps each from being sent again.
        if (highestPuzzleIndex() >= solved && !preferences().hasKey(event)) {
            preferences().setInt(event, 1);
            RemoteConfigController::SendFirebaseData(event);
        }
    }
}

void GameDataController::SaveScore()
{
    coreLinks().reportScore(score().Value());
}

void GameDataController::RemoveAds()
{
    StaticGameDataController::recordNoAdsEntitlement();
    coreLinks().onAdsRemoved();
}

Puzzle GameDataController::getCurrentPuzzle()
{
    // The -1 after the last puzzle lands here as well. Index 0 exists because `SetList` refuses an
    // empty list.
    if (const int index = currentPuzzleIndex(); index < 0 || index >= puzzleCount()) {
        Log::error(QString("There is no puzzle with the index %1, so the first one opens").arg(index));
        setCurrentPuzzleIndex(0);
    }
    return puzzleList.at(currentPuzzleIndex());
}

LevelCatalogue::Boundary GameDataController::checkIsLevelFinished()
{
    return boundaryAfter(currentPuzzleIndex());
}

LevelCatalogue::Boundary GameDataController::checkIsLevelFinishedForNext()
{
    const int current = currentPuzzleIndex();
    // Steps back to the puzzle just solved: from 20 it asks about 19, and from -1 about the last
    // one. At 0 it passes -1, which counts as `SameSection`.
    return boundaryAfter(current < 0 ? puzzleCount() - 1 : current - 1);
}
