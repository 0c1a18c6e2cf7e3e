/*
 * Scales the button in once the daily tasks are ready and picks its badge from their state. Hiding
 * calls off a pending wait, so the button cannot pop up afterwards.
 */
#include "progression/daily/daily_task_button_controller.h"

#include "progression/daily/daily_task_controller.h"

namespace {
void wear(Node* badge, bool isWorn)
{
    badge->setScale(isWorn ? 1 : 0);
    badge->setVisible(isWorn);
}
} // namespace

void DailyTaskButtonController::growWhenReady(Seconds duration, Ease ease)
{
    // A second call replaces the first, so that two waits do not scale the same button.
    stopWaiting();
    run(grow(duration, ease));
}

Routine DailyTaskButtonController::grow(Seconds duration, Ease ease)
{
    while (!dailyTasks().isTaskReady)
        co_await nextFrame();
    tween::cancel(m_button);
    tween::scale(m_button, 1, duration).ease(ease);
    UpdateDailyTaskButton();
}

void DailyTaskButtonController::HideButton()
{
    stopWaiting();
    tween::cancel(m_button);
    for (Node* node : {FinishedIcon, Coins, NotiIcon, m_button})
        node->setScale(0);
}

void DailyTaskButtonController::UpdateDailyTaskButton()
{
    SetNotiIcon();
    SetFinishIcon();
}

void DailyTaskButtonController::SetNotiIcon()
{
    const bool isGiftWaiting = dailyTasks().ShowNnotiIcon();
    wear(NotiIcon, isGiftWaiting);
    wear(Coins, !isGiftWaiting);
}

void DailyTaskButtonController::SetFinishIcon()
{
    const bool isFinished = dailyTasks().IsDailyTaskFinished();
    wear(FinishedIcon, isFinished);
    // Has to run after SetNotiIcon, which always puts on one of the two badges taken off here.
    if (isFinished) {
        wear(NotiIcon, false);
        wear(Coins, false);
    }
}
