/*
 * Passes questions and orders on to the controllers of the level, the daily puzzles, the account
 * and the shop. Each is looked up at the time of the call, and no method here keeps one for later.
 */
#include "app/game_links.h"

#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"
#include "monetisation/shop/ads_controller.h"
#include "online/account/firebase_database_controller.h"
#include "online/leader_board_manager.h"
#include "progression/daily/daily_puzzle_controller.h"
#include "progression/daily/daily_puzzle_finish_controller.h"
#include "progression/daily/daily_task_controller.h"
#include "progression/menus/settings_controller.h"

const Puzzle* GameLinks::levelOnBoard() const
{
    // Null when no level is set. The pointer leads into the manager's own `level`, so it must not
    // be kept once that changes.
    const std::optional<Puzzle>& level = levelManager().level;
    return level ? &*level : nullptr;
}

PuzzleType GameLinks::puzzleType() const
{
    return levelManager().puzzleType;
}

bool GameLinks::areRemindersAllowed() const
{
    // Without a settings controller the answer is no.
    return SettingsController::instance && SettingsController::instance->AllowNotification != 0;
}

QStringList& GameLinks::foundExtraWords()
{
    // A reference to the manager's own list, so what the caller changes is changed there.
    return levelManager().foundExtraWords;
}

DailyProgress GameLinks::dailyProgress() const
{
    return {dailyPuzzle().DailyPuzzleIndex, dailyStamps().earnedStamps()};
}

void GameLinks::restoreDailyProgress(DailyProgress progress)
{
    // Sets both values without adding to them, so restoring the same progress twice does no more
    // than once.
    dailyPuzzle().DailyPuzzleIndex = progress.puzzleIndex;
    dailyStamps().cathcedStampsCount = progress.stampCount;
}

void GameLinks::uploadProgress()
{
    cloudSave().UpdateStatus();
}

void GameLinks::reportScore(qint64 score)
{
    LeaderBoardManager::instance->ReportScore(score);
}

void GameLinks::showCredit()
{
    levelManager().buttons->showCredit();
}

void GameLinks::countFinishedLevel()
{
    dailyTasks().IncreaseFinishedLevel();
}

void GameLinks::onAdsRemoved()
{
    levelManager().buttons->setWordBagButton();
    AdsController::HideBanner();
}
