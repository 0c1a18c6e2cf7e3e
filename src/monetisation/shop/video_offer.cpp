/*
 * Prepares the watch button and the reward amounts, then passes a click on to the shop, which
 * shows the video.
 */
#include "monetisation/shop/video_offer.h"

#include "core/services/remote_config_controller.h"
#include "monetisation/shop/ads_controller.h"
#include "monetisation/shop/shop_controller.h"

void VideoOffer::present()
{
    DisableWatchButton();
    EnableWatchButton(true);
    videoCost->setText(QString("+%1").arg(tunables().rewarded_video_cost));
    facebookCost->setText(QString("+%1").arg(tunables().coin_per_invite));
}

void VideoOffer::OnWatchButtonOnWatchClicked()
{
    // Blocks a second tap until the button is enabled again.
    DisableWatchButton();
    shop().rewardedVideoSource = RewardedVideoSource::AfterShopPanelClosed;
    shop().WatchRevardedVideo();
    RemoteConfigController::SendFirebaseData("ce_rewarded_shop_close");
}

void VideoOffer::DisableWatchButton()
{
    watchButton->setInteractable(false);
    watchButton->setText("Bekleyiniz...");
}

void VideoOffer::EnableWatchButton(bool isfirst)
{
    // Only one wait may be running, or an older one could still write its own label over the newer
    // one.
    m_enabling.stop();
    m_enabling = run(enableWhenReady(isfirst));
}

// Checks once a frame, with no time limit, so the button keeps its waiting text for as long as no
// video is available.
Routine VideoOffer::enableWhenReady(bool isfirst)
{
    while (!AdsController::instance->IsRewardedVideoAvailable())
        co_await nextFrame();
    watchButton->setInteractable(true);
    watchButton->setText(isfirst ? "İZLE" : "TEKRAR İZLE");
}
