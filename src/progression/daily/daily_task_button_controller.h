#pragma once

#include "engine/game_component.h"
#include "engine/node.h"
#include "engine/tween.h"

/// A button that opens the daily tasks: when it is there, and which of its three badges it wears.
class DailyTaskButtonController : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, button, m_button)
    SCENE_REF(Node, finishedIcon, FinishedIcon)
    SCENE_REF(Node, coins, Coins)
    SCENE_REF(Node, notiIcon, NotiIcon)

public:
    /// Pops the button in as soon as the tasks are ready.
    void ShowButton() { growWhenReady(0.3s, Ease::OutBack); }
    void growWhenReady(Seconds duration, Ease ease);
    /// Calls off a pop-in that still waits for the tasks.
    void stopWaiting() { stopRoutines(this); }
    void HideButton();

    void UpdateDailyTaskButton();

protected:
    void wake() override { HideButton(); }

private:
    Routine grow(Seconds duration, Ease ease);
    void SetNotiIcon();
    void SetFinishIcon();
};
