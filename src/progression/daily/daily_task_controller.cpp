/*
 * Counts progress on the daily tasks, starts them afresh on a new trusted day and pays their
 * gifts. takeUpDay joins the stored counters with what was counted before the date was known, then
 * marks the tasks as ready; until then nothing is stored and the panel does not open. Opening the
 * panel keeps the screen behind it in PreScreen, which closing returns to and which the play
 * methods read to decide whether to leave that screen.
 */
#include "progression/daily/daily_task_controller.h"

#include "core/progress/game_data_controller.h"
#include "core/services/popups.h"
#include "core/services/remote_config_controller.h"
#include "core/services/timer_controller.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"
#include "monetisation/shop/ads_controller.h"
#include "monetisation/shop/shop_controller.h"
#include "platform/preferences.h"
#include "progression/daily/trusted_day.h"

namespace {
constexpr auto dayKey = "DailyTaskDay";

/// What a task's collected key holds.
enum Collected { NotCollected, MarkNotShown, MarkShown };

bool coversLevelOf(PuzzleType type)
{
    // PreScreen outlasts the closing of the panel, so this can still be asked after
    // CloseDailyTaskPanel.
    return gameManager().PreScreen == Screens::Gameplayscreen && levelManager().puzzleType == type;
}
} // namespace

Routine DailyTaskController::checkDay()
{
    for (;;) {
        co_await nextFrame();
        co_await waitUntil(isDateKnown);
        const QDateTime now = TimerController::instance->currentDate;
        takeUpDay(now.date().dayOfYear());
        // Only near midnight is a second round needed, to take up the day that is about to begin.
        if (!isMidnightNear(now))
            co_return;
        co_await waitPastMidnight(now);
    }
}

void DailyTaskController::takeUpDay(int dayOfYear)
{
    // No day of the year is -1, so the first run counts as a new day.
    const int storedDay = preferences().getInt(dayKey, -1);
    Log::info(QString("%1 %2").arg(dayOfYear).arg(storedDay));
    const bool isNewDay = dayOfYear != storedDay;
    if (isNewDay) {
        preferences().setInt(dayKey, dayOfYear);
        for (const Task& task : tasks) {
            preferences().setInt(task.counterKey, 0);
            preferences().setInt(task.collectedKey, NotCollected);
        }
    }

    for (const Task& task : tasks) {
        // What was counted before the tasks were ready exists only in memory and is added to the
        // stored value. With a target of 5, 4 stored and 2 held, the stored part is cut to 3 and
        // the sum is 5. In later rounds nothing is held, and the store alone counts.
        const int held = isTaskReady ? 0 : task.counter;
        task.counter = std::clamp(preferences().getInt(task.counterKey), 0, task.target - held) + held;
        preferences().setInt(task.counterKey, task.counter);
    }
    // Set only after the loop, which reads it to tell the first round from later ones.
    isTaskReady = true;

    refreshButtons();
    if (isNewDay && DailyTaskPanel->isOpen())
        fillRows();
}

void DailyTaskController::increase(const Task& task)
{
    // Stopping at the target also keeps the upper bound of the clamp in takeUpDay from falling
    // below zero.
    task.counter = std::min(task.counter + 1, task.target);
    if (!isTaskReady)
        return;
    preferences().setInt(task.counterKey, task.counter);
    refreshButtons();
}

void DailyTaskController::IncreaseFoundExtraWordLevel()
{
    const PuzzleType type = levelManager().puzzleType;
    // Replaying an earlier regular level does not count: with 12 as the highest index, level 12
    // does and level 8 does not.
    const bool isNewLevel = progress().currentPuzzleIndex() >= progress().highestPuzzleIndex();
    if (type == PuzzleType::DailyPuzzle || (type == PuzzleType::RegularPuzzle && isNewLevel))
        increase(tasks[ExtraWords]);
}

void DailyTaskController::AfterWatchVideo()
{
    Log::info("AfterWatchVideo");
    IncreaseWatchedVideo();
}

bool DailyTaskController::isCollected(const Task& task)
{
    return preferences().getInt(task.collectedKey) != NotCollected;
}

bool DailyTaskController::ShowNnotiIcon() const
{
    return std::ranges::any_of(tasks, isGiftWaiting);
}

bool DailyTaskController::IsDailyTaskFinished() const
{
    // Finished means that every gift is collected, not just that every target is reached.
    return std::ranges::all_of(tasks, isCollected);
}

void DailyTaskController::OpenDailyTaskPanel()
{
    // Opening twice would store the task screen itself as the screen to return to.
    if (!isTaskReady || DailyTaskPanel->isOpen())
        return;
    gameManager().PreScreen = std::exchange(gameManager().ActiveScreen, Screens::DailyTaskScreen);
    fillRows();
    openPopup(DailyTaskPanel);
}

void DailyTaskController::CloseDailyTaskPanel()
{
    if (!DailyTaskPanel->isOpen())
        return;
    gameManager().backButtonDisabled = false;
    gameManager().ActiveScreen = gameManager().PreScreen;
    closePopup(DailyTaskPanel);
}

void DailyTaskController::fillRows()
{
    for (const TaskNumber number : {Levels, ExtraWords, DailyPuzzle, Video})
        fillRow(tasks[number]);
    // A video already watched keeps its row, so its gift can be collected even when no further
    // video is available.
    VideoTaskPanel->setVisible(AdsController::instance->IsRewardedVideoAvailable() ||
                               IsWatchedRewardedVideo());
}

void DailyTaskController::fillRow(const Task& task)
{
    task.row->showProgress(task.counter, task.target, task.gift);
    if (!isComplete(task))
        return;
    switch (preferences().getInt(task.collectedKey)) {
    case NotCollected:
        task.row->offerGift();
        break;
    // The celebration plays once: the mark moves on to MarkShown, and later openings take the
    // default case.
    case MarkNotShown:
        task.row->celebrateCollected();
        preferences().setInt(task.collectedKey, MarkShown);
        break;
    default:
        task.row->showCollected();
    }
}

void DailyTaskController::Collect(int taskNumber)
{
    // A gift already collected is no longer waiting, so a second press pays nothing.
    if (taskNumber >= 0 && taskNumber < std::ssize(tasks) && isGiftWaiting(tasks[taskNumber])) {
        const Task& task = tasks[taskNumber];
        shop().AnimateCoin(task.gift);
        preferences().setInt(task.collectedKey, MarkNotShown);
        fillRow(task);
    }
    refreshButtons();
}

void DailyTaskController::PlayOnTaskScreen()
{
    CloseDailyTaskPanel();
    // Over a regular level closing is enough, as that level is the one to play.
    if (coversLevelOf(PuzzleType::DailyPuzzle) || gameManager().WellcomeScreen->isVisible())
        gameManager().Play();
}

void DailyTaskController::PlayOnTaskScreenForExtraWord()
{
    CloseDailyTaskPanel();
    // Extra words can be found in either kind of level, so whichever lies behind the panel is
    // kept.
    if (gameManager().PreScreen != Screens::Gameplayscreen)
        gameManager().Play();
}

void DailyTaskController::PlayDailyPuzzleOnTaskScreen()
{
    CloseDailyTaskPanel();
    // The reverse of PlayOnTaskScreen: a daily puzzle behind the panel simply goes on.
    if (coversLevelOf(PuzzleType::RegularPuzzle) || gameManager().WellcomeScreen->isVisible())
        gameManager().PlayDailyPuzzle();
}

void DailyTaskController::WatchOnTaskScreen()
{
    VideoTaskPanel->restPlayButton();
    shop().rewardedVideoSource = RewardedVideoSource::DailyTask;
    RemoteConfigController::SendFirebaseData("ce_rewarded_daily_task");
    CloseDailyTaskPanel();
    shop().WatchRevardedVideo();
}

void DailyTaskController::refreshButtons()
{
    for (DailyTaskButtonController* button : {DailyTaskButton, m_gameplayButton})
        button->UpdateDailyTaskButton();
}

void DailyTaskController::ShowGamePlayButton()
{
    // The button stays away while the highest puzzle index is still 0.
    DailyTaskButtonInGame->setVisible(progress().highestPuzzleIndex() > 0 && !m_isButtonBlocked);
    m_gameplayButton->growWhenReady(0.35s, Ease::Linear);
}

void DailyTaskController::HideButton()
{
    // Otherwise a pop-in still waiting for the tasks would scale the button up after it was
    // hidden.
    m_gameplayButton->stopWaiting();
    GameplayButtons::HideButton(DailyTaskButtonInGame);
}

void DailyTaskController::setButtonBlocked(bool blocked)
{
    // Remembered so that ShowGamePlayButton does not bring the button back while it is blocked.
    m_isButtonBlocked = blocked;
    DailyTaskButtonInGame->setVisible(!blocked);
}
