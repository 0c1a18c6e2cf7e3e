/*
 * Runs one rewarded advert from request to answer: the slot loads and shows it, and its reports
 * come back through onReport. Each show stores one callback, which the reports settle as rewarded,
 * cancelled or failed. After a close or a failed display the used advert is destroyed and the next
 * one requested.
 */
#include "monetisation/ads/rewarded_ad_element.h"

#include "engine/log.h"
#include "monetisation/ads/ad_mob_manager.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

RewardedAdElement::RewardedAdElement()
{
    QObject::connect(&_rewardedAd, &FullScreenSlot::reported,
                     [this](const AdReport& report) { onReport(report); });
}

void RewardedAdElement::InitRewardedElement(AdMobManager* parent, const QString& rewardedAdUnitId)
{
    // Both fields are set before the request, which uses the unit and whose Loaded report is
    // emitted through the parent.
    _parent = parent;
    _rewardedAdUnitId = rewardedAdUnitId;
    RequestRewardedAd();
}

bool RewardedAdElement::ShowRewardedAd(const RewardedCallback& callback)
{
    if (!IsRewardedAdReady()) {
        // An advert that is held but can no longer be shown is replaced. The callback is not kept,
        // so the caller has to act on the false.
        if (_rewardedAd.holdsAd())
            RequestRewardedAd();
        return false;
    }
    _isRewardedAdRewardEarned = false;
    _rewardedAdCallback.replace(callback, RewardedAdResult::Cancelled);
    _rewardedAd.show();
    return true;
}

void RewardedAdElement::onReport(const AdReport& report)
{
    switch (report.kind) {
    case AdReport::Loaded:
        emit _parent->RewardedAdLoaded();
        break;
    case AdReport::LoadFailed:
        _rewardedAdCallback.answer(RewardedAdResult::FailedToLoad);
        break;
    case AdReport::DisplayFailed:
        requestNext();
        _rewardedAdCallback.answer(RewardedAdResult::FailedToDisplay);
        break;
    case AdReport::Paid:
        emit _parent->RewardedAdPaid();
        break;
    case AdReport::RewardEarned:
        Log::info(QString("Rewarded ad granted a reward: %1 %2").arg(report.amount).arg(report.detail));
        _isRewardedAdRewardEarned = true;
        _rewardedAdCallback.answer(RewardedAdResult::Rewarded);
        break;
    case AdReport::Closed:
        startRoutine(&_rewardedAd, HandleRewardedAdClosed());
        break;
    default:
        break;
    }
}

// Decides the outcome a second after the close. If the reward comes 0.3 s after it, onReport
// answers Rewarded and sets the flag, and the end of this routine adds no Cancelled.
Routine RewardedAdElement::HandleRewardedAdClosed()
{
    Log::info("HandleRewardedAdClosed() called");
    Log::info("Rewarded Close 1 saniye bekleyecek...");
    // The reward may be reported after the close.
    co_await waitUnscaled(1s);
    Log::info(QString("Rewarded ad full screen content closed. : ") +
              (_isRewardedAdRewardEarned ? "True" : "False"));
    requestNext();
    if (!_isRewardedAdRewardEarned)
        _rewardedAdCallback.answer(RewardedAdResult::Cancelled);
}

// The destroy must come first, because a request does nothing while the slot counts its advert as
// in use.
void RewardedAdElement::requestNext()
{
    DestroyRewardedAd();
    RequestRewardedAd();
}

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
