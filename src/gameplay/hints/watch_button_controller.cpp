/*
 * Counts down to two nudges, frame by frame. update runs both steps only while a level is being
 * played on the gameplay screen: stepHintNudge pulses the hint button after a long wait or many
 * wrong words, and stepVideoOffer shows the video button to a player who is short of coins. Both
 * hold back when their conditions fail and try again on the next frame. An offer ends when its
 * ring has drained, when the button is pressed or when it is withdrawn, and the two former restart
 * the wait.
 */
#include "gameplay/hints/watch_button_controller.h"

#include "core/progress/game_data_controller.h"
#include "core/services/remote_config_controller.h"
#include "gameplay/hints/random_hint_controller.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"
#include "monetisation/shop/ads_controller.h"
#include "monetisation/shop/shop_controller.h"

namespace {
void knock(Node* button, double peak, int times)
{
    constexpr Seconds eachWay = 0.2s;
    constexpr Seconds pause = 0.075s;
    // A knock can interrupt an earlier one in mid-pulse, so the button is put back to full size
    // first.
    tween::cancel(button);
    button->setScale(1);
    // One pulse takes 0.4 seconds there and back, and 0.075 of pause follows, so three pulses
    // start at 0, 0.475 and 0.95 seconds.
    for (int i = 0; i < times; ++i)
        tween::pulse(button, peak, eachWay).delay(i * (2 * eachWay + pause));
}
} // namespace

void WatchButtonController::start()
{
    WatchButtonWaitingTime = tunables().WatchButtonWaitingTime;
    WatchButtonFirstWaitingTime = tunables().WatchButtonFirstWaitingTime;
    WatchDurationToDisappear = tunables().WatchDurationToDisappear;
    ThresholdOfWaiting = tunables().ThresholdOfWaiting;
    ThresholdCreditOfWatchButtonToAppear = tunables().ThresholdCreditOfWatchButtonToAppear;
    ThresholdOfWrongWord = tunables().ThresholdOfWrongWord;
    // The resets read the thresholds, so they come after the copying.
    ResetTresholdValuesForHighlightHintButton();
    ResetTresholdValuesForWatchButtonForNewLevel();
}

void WatchButtonController::update()
{
    // Panels opened over the finish panel close to the gameplay screen too.
    if (gameManager().ActiveScreen != Screens::Gameplayscreen || !levelManager().isPlayable())
        return;
    stepHintNudge();
    stepVideoOffer();
}

void WatchButtonController::ResetTresholdValuesForHighlightHintButton()
{
    NumberOfWrongWord = ThresholdOfWrongWord;
    WaitingDurationForHintButton = ThresholdOfWaiting;
}

void WatchButtonController::DecreaseNumberOfWrongWord()
{
    --NumberOfWrongWord;
    WaitingDurationForHintButton = ThresholdOfWaiting;
}

void WatchButtonController::stepHintNudge()
{
    // Either countdown going below zero is enough. With a ThresholdOfWrongWord of 8, the ninth
    // wrong word makes the count -1 and the nudge is due. If the balance does not cover a hint,
    // nothing is reset, and the nudge comes as soon as it does.
    if (WaitingDurationForHintButton >= 0s && NumberOfWrongWord >= 0) {
        WaitingDurationForHintButton -= frameLoop().deltaTime();
    } else if (progress().credit() >= tunables().RandomHintCost) {
        ResetTresholdValuesForHighlightHintButton();
        HighlightHintButton();
    }
}

void WatchButtonController::HighlightHintButton()
{
    knock(RandomHintController::instance->button, 1.2, 2);
}

void WatchButtonController::stepVideoOffer()
{
    constexpr int firstIndexWithOffer = 4;
    // The wait for the next offer does not run while one stands.
    if (showWathcButtonInGame)
        return;
    if (WatchDurationToAppear > 0s)
        WatchDurationToAppear -= frameLoop().deltaTime();
    else if (progress().highestPuzzleIndex() >= firstIndexWithOffer &&
             progress().credit() < ThresholdCreditOfWatchButtonToAppear &&
             AdsController::instance->IsRewardedVideoAvailable())
        ShowWatchButtonInGame();
}

void WatchButtonController::ShowWatchButtonInGame()
{
    ButtonNode* button = levelManager().buttons->WatchButtonInGame;
    showWathcButtonInGame = true;
    button->setEnabled(true);
    m_timeLeft->setValue(1);
    knock(button, 1.3, 3);
    // Started after knock, because knock cancels the tweens of this same button.
    tween::value(button, 1, 0, WatchDurationToDisappear)
        .delay(0.5s)
        .onUpdate([this](double share) { m_timeLeft->setValue(share); })
        .onComplete([this] {
            withdrawVideoOffer();
            ResetTresholdValuesForWatchButton();
        });
}

void WatchButtonController::withdrawVideoOffer()
{
    // The flag is cleared as it is read, so a second call does not hide the button again.
    if (std::exchange(showWathcButtonInGame, false))
        GameplayButtons::HideButton(levelManager().buttons->WatchButtonInGame);
}

void WatchButtonController::WatchvideoInGame()
{
    levelManager().buttons->WatchButtonInGame->setEnabled(false);
    shop().rewardedVideoSource = RewardedVideoSource::InGame;
    withdrawVideoOffer();
    ResetTresholdValuesForWatchButton();
    RemoteConfigController::SendFirebaseData("ce_rewarded_game_play");
    shop().WatchRevardedVideo();
}
