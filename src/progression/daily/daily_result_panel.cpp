/*
 * Plays out the result of a solved daily puzzle, and opens the same panel from the welcome screen.
 * After a solve, recordSolvedDay has to run first, because the opening reads the result it keeps.
 * The stars then fly to the month's bar, where they may bring a gift, or turn into coins if the
 * bar was full already. Coins count as owed in MonthRecord until they are paid here;
 * DailyPuzzleFinishController pays what is still owed at its next start.
 */
#include "progression/daily/daily_result_panel.h"

#include "core/progress/game_data_controller.h"
#include "core/services/popups.h"
#include "core/services/remote_config_controller.h"
#include "engine/spawn.h"
#include "gameplay/dictionary/dictionary_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_end.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"
#include "monetisation/shop/ads_controller.h"
#include "monetisation/shop/shop_controller.h"
#include "progression/daily/daily_puzzle_controller.h"
#include "progression/daily/daily_puzzle_finish_controller.h"

namespace {
constexpr Seconds popDuration = 0.35s;
/// Before the first star, between two stars, and after the last.
constexpr Seconds starPause = 1s;

// The date of the last day check, not of this moment. The check waits while a puzzle is being
// played, so one finished just after midnight still belongs to the day before.
QDate today()
{
    return dailyPuzzle().currdate.date();
}

void popIn(Node* node, Seconds duration = popDuration)
{
    // A popOut still under way would otherwise go on shrinking the node.
    tween::cancel(node);
    node->setScale(0);
    node->show();
    tween::scale(node, 1, duration).ease(Ease::OutBack);
}

Tween popOut(Node* node, Seconds duration = popDuration)
{
    tween::cancel(node);
    return tween::scale(node, 0, duration).ease(Ease::InBack).onComplete([node] { node->hide(); });
}

// Leaves the star lying on its target for a moment after it has landed.
void destroySoon(Node* star)
{
    callAfter(star, 0.2s, [star] { destroyItem(star); });
}

QString collectText(int coins)
{
    return QString("TOPLA %1").arg(coins);
}
} // namespace

void DailyResultPanel::recordSolvedDay()
{
    // At the last word its stamp may not have been caught yet. gainedStar counts that one too, so
    // the record need not wait for the flight.
    m_solvedDay = MonthRecord::addDay(today().day(), dailyStamps().gainedStar());
}

Routine DailyResultPanel::OpenDailyGiftFinishPanelAfterFinish()
{
    // A copy, since the routine waits several times before it uses the result.
    const DayResult result = m_solvedDay;
    setHasCloseButton(false);
    Continue->hide();
    PlayDailyGift->hide();
    gameManager().ActiveScreen = Screens::DailyPuzzleFinsihScreen;
    gameManager().backButtonDisabled = true;
    co_await wait(2s);

    co_await clearLevel();
    // The bar opens at the total without today's stars, which the animation then adds one by one.
    setUpAndOpen(result.PreTotalGainedStar);
    // Has to follow setUpAndOpen, which stops the panel's routines and hides today's cell.
    showResult(result);
}

Routine DailyResultPanel::clearLevel()
{
    LevelManager& manager = levelManager();
    sound().PlaySoundFx("finishpuzzle");
    co_await manager.board->clearGridAnimate();

    dailyStamps().DailyPuzzlesliderContainer->hide();
    manager.buttons->HideButtons();
    dictionary().HideDictionaryButton();
    manager.buttons->HideControlsPanel();
    manager.runInLevel(manager.board->clearGrid());
    // Without extra words there is nothing to pay out, and both pauses are skipped.
    if (manager.foundExtraWords.isEmpty())
        co_return;

    co_await wait(0.25s);
    co_await manager.levelEnd->UpdateCreditWithFoundWords();
    co_await wait(0.25s);
}

void DailyResultPanel::OpenDailyGiftFinishPanel()
{
    setHasCloseButton(true);
    gameManager().ActiveScreen = Screens::DailyPuzzleFinsihScreen;
    setUpAndOpen(MonthRecord::totalStars());
    m_calendar->show();
    Continue->hide();
    PlayDailyGift->show();
    FinishedButtonDayText->setText(QString::number(today().day()));
}

void DailyResultPanel::setUpAndOpen(int totalStars)
{
    // Nothing of the opening before is left to play on.
    stopRoutines(this);
    // An offer left open lapses here, but its coins stay owed, as only claimGift settles them.
    m_isGiftOnOffer = false;
    for (Node* node : QList<Node*>{FinishPuzzleItem, GiftPanel, ComeBackPanel}) {
        tween::cancel(node);
        node->hide();
    }

    m_monthBar->SetGiftCointCounts();
    m_monthBar->SetGiftPositions();
    m_monthBar->SetStampPercentage(totalStars);
    SetMonthText();
    m_calendar->SetCalendar(today());
    openPopup(DailyPuzzleFinishPanel);
}

void DailyResultPanel::SetMonthText()
{
    MonthText->setText(QString("%1 %2").arg(monthName(today())).arg(today().year()));
}

void DailyResultPanel::showResult(DayResult result)
{
    Log::info(QString::number(result.gainedStar));
    // A day without stars has nothing to animate, so the calendar and the way out come at once.
    if (result.gainedStar <= 0) {
        m_calendar->popIn();
        Continue->show();
        return;
    }

    FinishPuzzleItem->GainedStar = result.gainedStar;
    FinishPuzzleItem->ItemDayofMonth = FinishPuzzleItem->NowDayofMonth = today().day();
    FinishPuzzleItem->isplayed = true;
    FinishPuzzleItem->setScale(1);
    FinishPuzzleItem->show();
    run(result.wasBarFull() ? AnimateGaindedStarsForFullSlider(result) : AnimateGaindedStars(result));
}

Node* DailyResultPanel::liftStar(int index, double largestScale)
{
    Node* star = FinishPuzzleItem->stars().at(index);
    Node* copy = spawn(m_flyingStar, FinishPuzzleItem->parentItem());
    // Made large and scaled down, the copy looks as big as the star it replaces. With a scale of
    // 7, a star 20 wide gets a copy 140 wide, shown at 1/7; growing to scale 1 then never
    // stretches it beyond its own size.
    copy->setSize(star->size() * largestScale);
    copy->setScale(1 / largestScale);
    copy->setColor(star->color());
    copy->setCanvasPosition(star->canvasPosition());
    star->hide();
    return copy;
}

Routine DailyResultPanel::AnimateGaindedStars(DayResult result)
{
    constexpr Seconds flight = 0.5s;
    const Node* target = m_monthBar->SliderStar;
    co_await wait(starPause);

    for (int i = 0; i < result.gainedStar; ++i) {
        Node* star = liftStar(i, 1);
        tween::scale(star, target->width() / star->width(), flight);
        // Each star lands after 0.5 s and the next one lifts after 1 s, so the totals reach the
        // bar in order: from 10 stars, three more report 11, 12 and 13.
        tween::moveTo(star, target, flight)
            .onComplete([this, star, total = result.PreTotalGainedStar + i + 1] {
                sound().PlaySoundFx("dailygiftcoinoutbox");
                destroySoon(star);
                m_monthBar->takeStar(total);
            });
        co_await wait(starPause);
    }
    co_await wait(starPause);

    m_monthBar->SetStampPercentage(result.TotalGainedStar);
    gifttogive = result.gift();
    Log::info(QString("gift to give %1 PreTotalGainedStar %2 TotalGainedStar %3")
                  .arg(gifttogive)
                  .arg(result.PreTotalGainedStar)
                  .arg(result.TotalGainedStar));
    if (gifttogive == noGift) {
        Continue->show();
        HidePuzzleFinishItemShowCalendar();
        co_return;
    }
    co_await wait(0.5s);
    offerGift();
}

Routine DailyResultPanel::AnimateGaindedStarsForFullSlider(DayResult result)
{
    constexpr Seconds swelling = 0.25s;
    co_await wait(starPause);

    for (int i = 0; i < result.gainedStar; ++i) {
        Node* star = liftStar(i, 7);
        sound().PlaySoundFx("dailygiftboxbring");
        tween::scale(star, 1, swelling);
        tween::moveTo(star, DailyPuzzleFinishPanel->BG, swelling).onComplete([star] {
            // Settled star by star, just before the coins are paid. If the game ends halfway, the
            // stars already paid are not paid again at the next start.
            destroySoon(star);
            MonthRecord::settleOwedCoins(coinsPerSpareStar);
            shop().AnimateCoin(coinsPerSpareStar);
        });
        co_await wait(starPause);
    }
    HidePuzzleFinishItemShowCalendar();
    Continue->show();
}

void DailyResultPanel::HidePuzzleFinishItemShowCalendar()
{
    // The calendar waits until today's cell has shrunk away, so the two do not overlap.
    popOut(FinishPuzzleItem, 0.3s).onComplete([this] { m_calendar->popIn(); });
}

void DailyResultPanel::offerGift()
{
    m_isGiftOnOffer = true;
    // Both buttons are enabled anew, because claimGift disabled them at the last offer.
    CollectButton->setEnabled(true);
    CollectButton->setText(collectText(gifttogive));
    DoubleCollectButton->setText(collectText(2 * gifttogive));
    DoubleCollectButton->setEnabled(true);
    // Stays hidden unless a video is ready to be shown; the single gift can be collected either
    // way.
    DoubleCollectButton->hide();
    if (AdsController::instance->IsRewardedVideoAvailable())
        popIn(DoubleCollectButton, 0.3s);
    popIn(GiftPanel);
}

bool DailyResultPanel::claimGift()
{
    // The exchange lets only the first caller through, whether that is the button or the reward of
    // the video. A caller that is answered true has to pay, since the coins are no longer owed
    // after this.
    if (!std::exchange(m_isGiftOnOffer, false))
        return false;
    for (ButtonNode* button : {CollectButton, DoubleCollectButton})
        button->setEnabled(false);
    MonthRecord::settleOwedCoins(gifttogive);
    return true;
}

void DailyResultPanel::Collect()
{
    if (!claimGift())
        return;
    sound().PlayButtonClick();
    replaceOfferByCalendar();
    shop().AnimateCoin(gifttogive);
}

void DailyResultPanel::OnDailyPuzzleWatch2XButtonClicked()
{
    // The offer itself stays open. If the video brings no reward, Collect can still claim the
    // single gift.
    DoubleCollectButton->setEnabled(false);
    sound().PlayButtonClick();
    shop().rewardedVideoSource = RewardedVideoSource::DailyPuzzle2X;
    shop().WatchRevardedVideo();
    RemoteConfigController::SendFirebaseData("_rewarded_daily_puzzle_end_double");
}

void DailyResultPanel::replaceOfferByCalendar()
{
    popOut(GiftPanel);
    HidePuzzleFinishItemShowCalendar();
    Continue->show();
}

void DailyResultPanel::ContinueClick()
{
    close();
    if (!progress().isAdsRemoved(StaticGameDataController::Interstitials))
        AdsController::ShowInterstitialAds();
    gameManager().Play();
}

void DailyResultPanel::CloseDailyGiftFinishPanel()
{
    // Does nothing after a solve, even if the call does not come from the close button.
    if (hasCloseButton())
        close();
}

void DailyResultPanel::close()
{
    gameManager().ActiveScreen = Screens::WelcomeScreen;
    closePopup(DailyPuzzleFinishPanel);
}

void DailyResultPanel::PlayOnDailyScreenClick()
{
    // With no state stored yet, GetDailyPuzzleState answers Solved, so this branch is taken then
    // as well.
    if (dailyPuzzle().GetDailyPuzzleState() == DailyPuzzleState::Solved) {
        OpenComeBackPanel();
        return;
    }
    // Closing sets the active screen to the welcome screen, so it comes before the puzzle is
    // started.
    close();
    gameManager().PlayDailyPuzzle();
}

void DailyResultPanel::OpenComeBackPanel()
{
    popIn(ComeBackPanel);
}

void DailyResultPanel::CloseComeBackPanel()
{
    popOut(ComeBackPanel);
}
