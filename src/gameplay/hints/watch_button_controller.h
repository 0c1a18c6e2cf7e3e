#pragma once

#include "core/services/singletons.h"
#include "ui/meter_node.h"

/// Two nudges for a player who is stuck: the hint button pulses, and a video for coins is offered.
/// The countdowns run only on the gameplay screen, and their thresholds are copied once, at the start.
class WatchButtonController : public GameComponent, public SingletonBehaviour<WatchButtonController> {
    Q_OBJECT
    QML_ELEMENT
    /// The ring on the video button, which drains while the offer stands.
    SCENE_REF(MeterNode, timeLeft, m_timeLeft)

public:
    void ResetTresholdValuesForHighlightHintButton();
    void DecreaseNumberOfWrongWord();
    void ResetTresholdValuesForWatchButton() { WatchDurationToAppear = WatchButtonWaitingTime; }
    void ResetTresholdValuesForWatchButtonForNewLevel()
    {
        WatchDurationToAppear = WatchButtonFirstWaitingTime;
    }

    /// The video button's press.
    Q_INVOKABLE void WatchvideoInGame();
    /// Shrinks the video button away, if it is showing.
    void withdrawVideoOffer();

    bool showWathcButtonInGame = false;

protected:
    void start() override;
    void update() override;

private:
    void stepHintNudge();
    void stepVideoOffer();
    static void HighlightHintButton();
    void ShowWatchButtonInGame();

    Seconds WatchButtonWaitingTime{};
    Seconds WatchButtonFirstWaitingTime{};
    Seconds WatchDurationToDisappear{};
    Seconds ThresholdOfWaiting = 25s;
    int ThresholdCreditOfWatchButtonToAppear = 0;
    int ThresholdOfWrongWord = 8;

    int NumberOfWrongWord = 0;
    Seconds WaitingDurationForHintButton{};
    Seconds WatchDurationToAppear{};
};
