/*
 * Shows one entry of CrossPromoController's lists whenever the panel is enabled, and stays hidden
 * while those lists are empty. Enabling picks the entry and starts a routine that waits for its
 * video file and plays it; update then carries the frames to the surface until disabling drops the
 * player.
 */
#include "online/cross_promo_script.h"

#include "core/services/remote_config_controller.h"
#include "online/cross_promo_controller.h"
#include "online/web_addresses.h"
#include "platform/device.h"
#include "platform/platform.h"

void CrossPromoScript::onEnable()
{
    bg->hide();
    CrossPromoController& promotions = *CrossPromoController::instance;
    if (promotions.Names().isEmpty())
        return;
    showIndex = promotions.GetShowIndex();
    bg->show();
    nameText->setText(promotions.Names().at(showIndex));
    SetButtonPlayText();
    run(playVideo(promotions.VideoClipLocalURL().at(showIndex)));
}

Routine CrossPromoScript::playVideo(QString file)
{
    constexpr Seconds checkInterval = 0.1s;
    // A download gets this name only after passing its check, so the wait does not end on a
    // half-written one.
    while (!QFile::exists(file))
        co_await wait(checkInterval);
    videoPlayer = platform().video->prepare(file);
    while (!videoPlayer->isPrepared())
        co_await wait(checkInterval);
    videoPlayer->play();
    sendEvent(firebaseShowEventName);
}

void CrossPromoScript::update()
{
    // A null image leaves the previous frame on the surface.
    if (const QImage frame = videoPlayer ? videoPlayer->takeFrame() : QImage(); !frame.isNull())
        rawImage->setFrame(frame);
}

void CrossPromoScript::onDisable()
{
    videoPlayer.reset();
    rawImage->setFrame({});
}

void CrossPromoScript::onPause(bool paused)
{
    if (!videoPlayer || !videoPlayer->isPrepared())
        return;
    if (paused)
        videoPlayer->pause();
    else
        videoPlayer->play();
}

void CrossPromoScript::ButtonDownload()
{
    const QString packageId = CrossPromoController::instance->AndroidAppBundleID().value(showIndex);
    if (!packageId.isEmpty())
        platform().device->openUrl(storePageOf(packageId));
    // Sent even when the entry has no package id and no page was opened.
    sendEvent(firebaseClickEventName);
}

void CrossPromoScript::sendEvent(const QString& name) const
{
    if (isLogFirebaseEvent)
        RemoteConfigController::SendFirebaseData(name);
}
