/*
 * Passes advert requests on to MyAdManager and acts on the results. A completed rewarded video
 * leads from ShowRewarded's callback to RewardUser, which picks the payment by the shop's
 * rewardedVideoSource, so that source has to be right when the video ends. An interstitial only
 * reports whether it was shown. Separately, a routine begun at start waits for the first progress
 * in the puzzles and then lifts the panels to make room for the banner.
 */
#include "monetisation/shop/ads_controller.h"

#include "core/progress/game_data_controller.h"
#include "core/services/remote_config_controller.h"
#include "gameplay/level/level_end.h"
#include "gameplay/level/level_manager.h"
#include "monetisation/ads/my_ad_manager.h"
#include "monetisation/shop/safe_area_not_awake.h"
#include "monetisation/shop/shop_controller.h"
#include "monetisation/shop/video_offer.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "progression/daily/daily_gift_controller.h"
#include "progression/daily/daily_puzzle_finish_controller.h"
#include "progression/daily/daily_result_panel.h"
#include "progression/daily/daily_task_controller.h"

namespace {
/// In the canvas's pixels.
double bannerHeight()
{
    constexpr double baselineDpi = 160;
    constexpr double heightAtBaseline = 75;
    // Grows in step with the density: at 320 dpi it gives 320 / 160 * 75 = 150 pixels.
    return platform().device->screenDensity() / baselineDpi * heightAtBaseline;
}

void reportWatched(const QString& source)
{
    platform().engineServices->customEvent("WatchRV", {{source, 1}});
}
} // namespace

bool AdsController::IsRewardedVideoAvailable() const
{
    return MyAdManager::IsRewardedAdReady();
}

void AdsController::ShowRewarded()
{
    MyAdManager::ShowRewardedAd([](RewardedAdResult result) {
        // The result comes later, when there may be no controller left to pay through.
        if (!instance)
            return;
        // Of all the sources, just the daily gift is told of an unrewarded video. Its flag is true
        // for a cancel and false for any other failure.
        if (result == RewardedAdResult::Rewarded)
            instance->RewardUser();
        else if (shop().rewardedVideoSource == RewardedVideoSource::DailyGift2X)
            DailyGiftController::Instance()->AfterGift2XNotWatched(result == RewardedAdResult::Cancelled);
    });
}

void AdsController::RewardUser()
{
    RemoteConfigController::SendFirebaseData("c_ad_rewarded_total");
    switch (shop().rewardedVideoSource) {
    case RewardedVideoSource::DailyGift2X:
        DailyGiftController::Instance()->AfterGift2XWatched();
        // The doubled gift goes out as one sum: with credittoadd at 50, AnimateCoin is given 100.
        shop().AnimateCoin(2 * DailyGiftController::Instance()->credittoadd);
        reportWatched("DailyGift2X");
        break;
    case RewardedVideoSource::DailyTask:
        dailyTasks().AfterWatchVideo();
        reportWatched("DailyTask");
        break;
    case RewardedVideoSource::FinishPuzzle2X:
        // The player may have taken the single reward while the video was on its way.
        if (LevelEnd& levelEnd = *levelManager().levelEnd; levelEnd.claimSectionReward()) {
            levelManager().runInLevel(levelEnd.AfterGettingCoinFinishScreen());
            // The single reward was paid when the level ended. The video pays it once more, and both fly.
            shop().AnimateCoin(tunables().level_finish_gift_coin, levelEnd.sectionReward());
        }
        // Reported even when the claim fails, because the video was watched either way.
        reportWatched("FinishPuzzle2X");
        RemoteConfigController::SendFirebaseData("c_ad_rewarded_sectionend");
        break;
    case RewardedVideoSource::DailyPuzzle2X:
        // The claim guards the payment: when it returns false, the panel is left alone and no
        // coins fly, but the events below are still sent.
        if (DailyResultPanel& result = *dailyPuzzle().resultPanel; result.claimGift()) {
            result.AfterDaily2XClosed();
            shop().AnimateCoin(2 * result.gifttogive);
        }
        reportWatched("DailyPuzzle2X");
        RemoteConfigController::SendFirebaseData("ce_rewarded_daily_puzzle_end_double");
        RemoteConfigController::SendFirebaseData("c_ad_rewarded_dailypuzzle_gift");
        break;
    case RewardedVideoSource::AfterShopPanelClosed:
        shop().AnimateCoin(tunables().rewarded_video_cost);
        reportWatched("AfterShopPanelClosed");
        shop().videoOffer->EnableWatchButton(false);
        RemoteConfigController::SendFirebaseData("c_ad_rewarded_shopclose");
        break;
    case RewardedVideoSource::InGame:
        shop().AnimateCoin(tunables().rewarded_video_cost);
        reportWatched("InGame");
        RemoteConfigController::SendFirebaseData("c_ad_rewarded_gameplay");
        break;
    // A source without a case pays nothing, though the total above has already counted the video.
    default:
        break;
    }
}

void AdsController::ShowBanner()
{
    MyAdManager::ShowBanner();
}

void AdsController::HideBanner()
{
    MyAdManager::HideBanner();
}

void AdsController::ShowInterstitialAds(std::function<void(bool)> interstitialCallback)
{
    MyAdManager::ShowInterstitial([callback = std::move(interstitialCallback)](bool shown) {
        if (shown)
            RemoteConfigController::SendFirebaseData("c_ad_Interstital_total");
        // Called for an advert that was not shown too, so a caller that waits for the answer can
        // go on. It is empty by default, hence the test.
        if (callback)
            callback(shown);
    });
}

Routine AdsController::makeRoomAfterFirstLevel()
{
    // Checks once a frame. For a player who already has progress, the loop ends without a wait.
    while (progress().highestPuzzleIndex() == 0)
        co_await nextFrame();
    Log::info(QString("banner pixel donusumu : %1").arg(bannerHeight()));
    AdjustLayoutForBanner();
}

void AdsController::AdjustLayoutForBanner()
{
    constexpr double withMargin = 1.1;
    // Once adverts are removed the band is 0 and the panels get no lift. Otherwise a banner of 150
    // pixels gives 150 * 1.1 = 165, and a negative height counts as 0.
    const double band = progress().isAdsRemoved() ? 0 : std::max(bannerHeight(), 0.0) * withMargin;
    for (SafeArea* panel : {gameplaypanel, welcomepanel, settingandshoppanel}) {
        // A lift is applied when it changes, and the refresh takes the one before away.
        panel->setLift(0);
        SafeAreaNotAwake(*panel).Refresh();
        // After the reset to 0 this counts as a change even when the band is the same as last
        // time. Without the reset, a repeated call would leave the refreshed panel unlifted.
        panel->setLift(band);
    }
}
