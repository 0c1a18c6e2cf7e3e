#include "progression/daily/daily_gift_controller.h"

#include "core/core_links.h"
#include "core/progress/game_data_controller.h"
#include "core/services/popups.h"
#include "core/services/remote_config_controller.h"
#include "core/services/timer_controller.h"
#include "core/storage/masked_preferences.h"
#include "engine/random.h"
#include "gameplay/screens/game_manager.h"
#include "monetisation/shop/ads_controller.h"
#include "monetisation/shop/shop_controller.h"
#include "online/account/firebase_database_controller.h"
#include "platform/analytics.h"
#include "platform/preferences.h"
#include "progression/daily/gift_days.h"
#include "progression/daily/trusted_day.h"

namespace {
constexpr auto lastDayKey = "DR_LastDOY";
constexpr auto streakKey = "DR_LastRewardDay";
// The gift that is on offer keeps its coins, drawn once, until it is taken.
constexpr auto drawnDayKey = "DR_DrawnDOY";
constexpr auto drawnCoinsKey = "DR_DrawnCoins";
/// The single gift, from the moment the double is chosen until the video pays the double.
constexpr auto owedCoinsKey = "DR_OwedCoins";
constexpr int coinStep = 5;
constexpr int fewestSteps = 4;
constexpr int mostSteps = 10;
constexpr int lastDayOfAYear = 366;
constexpr int longestStreak = std::numeric_limits<int>::max() - 1;
/// The event tells how soon a player came back, up to a week.
constexpr int returnsCountedWithin = 7;

bool isGift(int coins)
{
    return coins >= fewestSteps * coinStep && coins <= mostSteps * coinStep && coins % coinStep == 0;
}

int owedCoins()
{
    const int owed = MaskedPreferences::getInt(owedCoinsKey);
    return isGift(owed) ? owed : 0;
}

bool isVideoReady()
{
    return AdsController::instance && AdsController::instance->IsRewardedVideoAvailable();
}

void reportReturn(int daysAway)
{
    if (daysAway >= returnsCountedWithin)
        return;
    try {
        platform().analytics->logEvent("ce_returned_within_7_days", {{"day", daysAway}});
    } catch (const std::runtime_error&) {
        // The gift does not depend on it.
    }
}

void offer(ButtonNode* button, int coins)
{
    button->setText(QString("TOPLA %1").arg(coins));
    button->show();
    button->setEnabled(true);
    tween::scale(button, 1, 0.3s).ease(Ease::OutBack);
}
} // namespace

void DailyGiftController::start()
{
    // The game ended during the video of the double, and the single gift is still to be paid.
    if (const int owed = owedCoins(); owed > 0) {
        MaskedPreferences::setInt(owedCoinsKey, 0);
        progress().addCredit(owed);
        coreLinks().showCredit();
    }
    run(checkDay());
}

Routine DailyGiftController::checkDay()
{
    co_await nextFrame();
    co_await waitUntil(isDateKnown);
    onlineTime = TimerController::instance->currentDate;
    const QDate today = onlineTime.date();
    const int lastDay = std::clamp(preferences().getInt(lastDayKey), 0, lastDayOfAYear);
    const int streak = std::clamp(preferences().getInt(streakKey), 0, longestStreak);
    if (streak != 0)
        reportReturn(daysSinceGift(lastDay, today));

    // The very first start gives no gift.
    if (lastDay == 0 || lastDay == today.dayOfYear()) {
        preferences().setInt(lastDayKey, today.dayOfYear());
        co_return;
    }

    // The cloud's news lies in front, and its button leads away from the welcome screen.
    while (!isVideoReady() || gameManager().ActiveScreen != Screens::WelcomeScreen ||
           cloudSave().isPanelOpen())
        co_await nextFrame();
    // Taken only with the gift, so that a game that ends with the panel open offers it again.
    m_dayOfGift = today.dayOfYear();
    m_streakWithGift = continuesStreak(lastDay, today) ? streak + 1 : 1;
    openPanel();
}

void DailyGiftController::takeDay()
{
    preferences().setInt(lastDayKey, m_dayOfGift);
    preferences().setInt(streakKey, m_streakWithGift);
    preferences().setInt(drawnDayKey, 0);
}

int DailyGiftController::drawGift()
{
    // Else a player could end the game until the largest gift came out of the box.
    if (const int drawn = MaskedPreferences::getInt(drawnCoinsKey);
        preferences().getInt(drawnDayKey) == m_dayOfGift && isGift(drawn))
        return drawn;
    const int coins = Random::range(fewestSteps, mostSteps + 1) * coinStep;
    preferences().setInt(drawnDayKey, m_dayOfGift);
    MaskedPreferences::setInt(drawnCoinsKey, coins);
    return coins;
}

Routine DailyGiftController::readWebDate()
{
    co_await TimerController::instance->GetCurrentDate();
    onlineTime = TimerController::instance->currentDate;
}

void DailyGiftController::openPanel()
{
    CollectButton->setScale(0);
    DoubleCollectButton->setScale(0);
    CongText->setOpacity(0.01);
    for (GiftBoxNode* box : std::as_const(Buttons))
        tween::scale(box, 0.55, 0.5s).ease(Ease::InCubic).pingPong(Tween::endless);
    gameManager().backButtonDisabled = true;
    openPopup(DailyGiftPanel);
}

void DailyGiftController::SelectDailyGift(int index)
{
    for (GiftBoxNode* box : std::as_const(Buttons)) {
        box->setEnabled(false);
        tween::cancel(box);
    }
    run(openBox(index));
}

Routine DailyGiftController::openBox(int index)
{
    for (int box = 0; box < Buttons.size(); ++box) {
        if (box == index)
            selectedButton = Buttons[box];
        else
            Buttons[box]->setScale(0);
        co_await nextFrame();
    }

    sound().PlaySoundFx("dailygiftboxbring");
    tween::offset(selectedButton, {0, selectedButton->offset().y()}, 0.5s);
    tween::opacity(picktext, 0, 0.7s);
    tween::scale(selectedButton, 0.8, 0.5s).ease(Ease::InCubic);
    co_await wait(0.5s);

    tween::rotate(selectedButton->kapak, 100, 0.5s).ease(Ease::InCubic);
    co_await wait(0.5s);

    co_await bringOutCoin();
    offerCoins();
}

Routine DailyGiftController::bringOutCoin()
{
    CoinImagBig->show();
    sound().PlaySoundFx("dailygiftboxopen");
    tween::rotate(isik, 500, 20s).repeat();
    const QPointF raised = CoinImagBig->offset() + QPointF(0, 100);
    tween::offset(CoinImagBig, raised, 0.5s).ease(Ease::OutQuart);
    co_await wait(0.5s);

    tween::opacity(selectedButton, 0, 0.7s);
    credittoadd = drawGift();
    tween::opacity(CongText, 1, 1.7s);
    sound().PlaySoundFx("dailygiftcoinoutbox", 0.25s);
    co_await wait(0.3s);

    tween::offset(CoinImagBig, raised - QPointF(0, 140), 0.4s).ease(Ease::OutQuart);
    tween::scale(CoinImagBig, 3, 0.4s).ease(Ease::OutQuart);
    co_await wait(0.4s);
}

void DailyGiftController::offerCoins()
{
    m_isOnOffer = true;
    offer(CollectButton, credittoadd);
    const bool canDouble = isVideoReady();
    platform().engineServices->customEvent("DailyGift",
                                           {{canDouble ? "DoubleOfferLoaded" : "DoubleOfferNotLoaded", 1}});
    if (canDouble)
        offer(DoubleCollectButton, 2 * credittoadd);
}

void DailyGiftController::Collect()
{
    if (!std::exchange(m_isOnOffer, false))
        return;
    CollectButton->setEnabled(false);
    sound().PlayButtonClick();
    closePanel();
    takeDay();
    shop().AnimateCoin(credittoadd);
}

void DailyGiftController::OnDailyGiftWatch2XButtonClicked()
{
    // The video may have gone since it was offered. The single gift is then still to be had.
    if (!isVideoReady()) {
        DoubleCollectButton->hide();
        return;
    }
    if (!std::exchange(m_isOnOffer, false))
        return;
    DoubleCollectButton->setEnabled(false);
    // The day is taken now, so the single gift is owed with it until the video has paid the double.
    takeDay();
    MaskedPreferences::setInt(owedCoinsKey, credittoadd);
    shop().rewardedVideoSource = RewardedVideoSource::DailyGift2X;
    shop().WatchRevardedVideo();
    closePanel();
    RemoteConfigController::SendFirebaseData("ce_rewarded_daily_double");
}

void DailyGiftController::AfterGift2XWatched()
{
    MaskedPreferences::setInt(owedCoinsKey, 0);
}

void DailyGiftController::AfterGift2XNotWatched(bool isClosedByPlayer)
{
    const int owed = owedCoins();
    if (owed == 0)
        return;
    MaskedPreferences::setInt(owedCoinsKey, 0);
    // Whoever gives up on the double gives up the day's coins. A video that could not be shown takes nothing.
    if (!isClosedByPlayer)
        shop().AnimateCoin(owed);
}

void DailyGiftController::closePanel()
{
    gameManager().backButtonDisabled = false;
    closePopup(DailyGiftPanel).onComplete([this] { tween::cancel(isik); });
}
