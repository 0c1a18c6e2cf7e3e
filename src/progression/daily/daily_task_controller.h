#pragma once

#include "core/services/singletons.h"
#include "progression/daily/daily_task_button_controller.h"
#include "progression/daily/daily_task_row.h"
#include "ui/popup_node.h"

#include <array>

/// The four tasks of the day: their counters, their gifts and their panel.
class DailyTaskController : public GameComponent, public SingletonBehaviour<DailyTaskController> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PopupNode, panel, DailyTaskPanel)
    SCENE_REF(DailyTaskRow, levelRow, LevelTaskPanel)
    SCENE_REF(DailyTaskRow, extraWordRow, ExtraWordTaskPanel)
    SCENE_REF(DailyTaskRow, videoRow, VideoTaskPanel)
    SCENE_REF(DailyTaskRow, dailyPuzzleRow, DailyPuzzleTaskPanel)
    SCENE_REF(Node, buttonInGame, DailyTaskButtonInGame)
    SCENE_REF(DailyTaskButtonController, gameplayButton, m_gameplayButton)

    SCENE_VALUE(int, giftFinishedLevel, GiftFinishedLevel, 30)
    SCENE_VALUE(int, giftFoundExtraWord, GiftFoundExtraWord, 30)
    SCENE_VALUE(int, giftWatchedRewardedVideo, GiftWatchedRewardedVideo, 25)
    SCENE_VALUE(int, giftFinishedDailyPuzzle, GiftFinishedDailyPuzzle, 30)

public:
    /// The numbers that `Collect` takes.
    enum TaskNumber { Levels, ExtraWords, Video, DailyPuzzle };
    Q_ENUM(TaskNumber)

    /// The welcome screen's button.
    SCENE_REF(DailyTaskButtonController, welcomeButton, DailyTaskButton)

    // What is counted before the tasks are ready is held, and added after the day check.
    void IncreaseFinishedLevel() { increase(tasks[Levels]); }
    /// Counts nothing on a replayed level.
    void IncreaseFoundExtraWordLevel();
    void IncreaseDailyPuzzle() { increase(tasks[DailyPuzzle]); }
    void AfterWatchVideo();

    bool IsFinishedLevel() const { return isComplete(tasks[Levels]); }
    bool IsFoundExtraWord() const { return isComplete(tasks[ExtraWords]); }
    bool IsWatchedRewardedVideo() const { return isComplete(tasks[Video]); }
    bool IsFinishedDailyPuzzle() const { return isComplete(tasks[DailyPuzzle]); }
    /// Whether a gift waits to be collected.
    bool ShowNnotiIcon() const;
    /// Whether all four gifts have been collected.
    bool IsDailyTaskFinished() const;

    Q_INVOKABLE void OpenDailyTaskPanel();
    /// Does nothing unless the panel is open.
    Q_INVOKABLE void CloseDailyTaskPanel();
    /// Pays the gift of a complete task, once.
    Q_INVOKABLE void Collect(int taskNumber);

    // Each takes the player to where its task is done.
    Q_INVOKABLE void PlayOnTaskScreen();
    Q_INVOKABLE void PlayOnTaskScreenForExtraWord();
    Q_INVOKABLE void PlayDailyPuzzleOnTaskScreen();
    Q_INVOKABLE void WatchOnTaskScreen();

    // The button in the level.
    void ShowGamePlayButton();
    void HideButton();
    void setButtonBlocked(bool blocked);

    /// The day check has run, and the counters are loaded.
    bool isTaskReady = false;

protected:
    void start() override { run(checkDay()); }

private:
    static constexpr int TargetFinishedLevel = 10;
    static constexpr int TargetFoundExtraWord = 15;
    static constexpr int TargetWatchedRewardedVideo = 1;
    static constexpr int TargetFinishedDailyPuzzle = 1;

    struct Task {
        int& counter;
        int target;
        const int& gift;
        DailyTaskRow* const& row;
        const char* counterKey;
        const char* collectedKey;
    };

    Routine checkDay();
    void takeUpDay(int dayOfYear);
    void IncreaseWatchedVideo() { increase(tasks[Video]); }
    void increase(const Task& task);
    static bool isComplete(const Task& task) { return task.counter == task.target; }
    static bool isCollected(const Task& task);
    static bool isGiftWaiting(const Task& task) { return isComplete(task) && !isCollected(task); }
    void fillRows();
    static void fillRow(const Task& task);
    void refreshButtons();

    int FinishedLevel = 0;
    int FoundExtraWord = 0;
    int WatchedRewardedVideo = 0;
    int FinishedDailyPuzzle = 0;
    bool m_isButtonBlocked = false;

    /// By `TaskNumber`.
    const std::array<Task, 4> tasks = {{
        {FinishedLevel, TargetFinishedLevel, GiftFinishedLevel, LevelTaskPanel, "DT_FinishedLevel",
         "DT_RewardedFinishedLevel"},
        {FoundExtraWord, TargetFoundExtraWord, GiftFoundExtraWord, ExtraWordTaskPanel, "DT_FoundExtraWord",
         "DT_RewardedFoundExtraWord"},
        {WatchedRewardedVideo, TargetWatchedRewardedVideo, GiftWatchedRewardedVideo, VideoTaskPanel,
         "DT_WatchedRewardedVideo", "DT_RewardedWatchedRewardedVideo"},
        {FinishedDailyPuzzle, TargetFinishedDailyPuzzle, GiftFinishedDailyPuzzle, DailyPuzzleTaskPanel,
         "DT_FinishedDailyPuzzle", "DT_RewardedFinishedDailyPuzzle"},
    }};
};

inline DailyTaskController& dailyTasks()
{
    return *DailyTaskController::instance;
}
