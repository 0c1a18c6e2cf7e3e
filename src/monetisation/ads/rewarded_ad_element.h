#pragma once

#include "monetisation/ads/ad_types.h"
#include "monetisation/ads/full_screen_slot.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

class AdMobManager;

/// One rewarded unit of the second network.
class RewardedAdElement {
public:
    RewardedAdElement();

    /// Also requests the first advert.
    void InitRewardedElement(AdMobManager* parent, const QString& rewardedAdUnitId);
    void RequestRewardedAd() { _rewardedAd.request(_rewardedAdUnitId); }
    void DestroyRewardedAd() { _rewardedAd.destroy(); }

    bool IsRewardedAdReady() const { return _rewardedAd.isReady(); }
    /// True when the advert is being shown; only then is the callback called.
    bool ShowRewardedAd(const RewardedCallback& callback);

private:
    void onReport(const AdReport& report);
    Routine HandleRewardedAdClosed();
    void requestNext();

    AdMobManager* _parent = nullptr;
    QString _rewardedAdUnitId;
    PendingRequest<RewardedAdResult> _rewardedAdCallback;
    bool _isRewardedAdRewardEarned = false;
    FullScreenSlot _rewardedAd{AdFormat::Rewarded};
};

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
