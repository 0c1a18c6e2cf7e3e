#pragma once

#include "core/services/singletons.h"
#include "engine/safe_area.h"

/// The game's front to the advert library: it asks for adverts, pays for completed videos, and makes room
/// for the banner.
class AdsController : public GameComponent, public SingletonBehaviour<AdsController> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SafeArea, gameplaypanel, gameplaypanel)
    SCENE_REF(SafeArea, welcomepanel, welcomepanel)
    SCENE_REF(SafeArea, settingandshoppanel, settingandshoppanel)

public:
    bool IsRewardedVideoAvailable() const;
    static void ShowRewarded();
    /// Pays a completed view, by the shop's `rewardedVideoSource` of this moment.
    void RewardUser();

    static void ShowBanner();
    static void HideBanner();
    /// The callback is told whether an advert was shown.
    static void ShowInterstitialAds(std::function<void(bool)> interstitialCallback = {});

    /// Lifts the three main panels above the banner's place.
    void AdjustLayoutForBanner();

protected:
    void start() override { run(makeRoomAfterFirstLevel()); }

private:
    Routine makeRoomAfterFirstLevel();
};
