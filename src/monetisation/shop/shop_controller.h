#pragma once

#include "core/progress/coins_in_flight.h"
#include "core/services/singletons.h"
#include "monetisation/shop/rewarded_video_source.h"
#include "ui/popup_node.h"

Q_MOC_INCLUDE("monetisation/shop/holiday_offer.h")
Q_MOC_INCLUDE("monetisation/shop/purchase_grants.h")
Q_MOC_INCLUDE("monetisation/shop/shop_coin_flights.h")
Q_MOC_INCLUDE("monetisation/shop/shop_shelves.h")
Q_MOC_INCLUDE("monetisation/shop/video_offer.h")

class HolidayOffer;
class PurchaseGrants;
class ShopCoinFlights;
class ShopShelves;
class VideoOffer;
enum class Screens;

/// The front door of the coin shop. It brings the shop and its three offer panels on and off, one at a
/// time; its parts do the rest.
class ShopController : public GameComponent, public SingletonBehaviour<ShopController> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ShopShelves, shelves, shelves)
    SCENE_REF(HolidayOffer, holiday, holiday)
    SCENE_REF(VideoOffer, videoOffer, videoOffer)
    SCENE_REF(PurchaseGrants, grants, grants)
    SCENE_REF(ShopCoinFlights, coins, coins)

    SCENE_REF(PopupNode, shopPanel, ShopPanel)
    SCENE_REF(PopupNode, bayramPanel, BayramPanel)
    SCENE_REF(PopupNode, videoPanel, VideoPanel)
    SCENE_REF(PopupNode, dontLikeAdsPanel, DontLikeAdsPanel)

    Q_INVOKABLE void OpenShopPanel();
    /// The watch panel follows, when there is a video.
    Q_INVOKABLE void CloseShopPanel();
    Q_INVOKABLE void CloseShopPanelWhitoutWatchPanel();
    Q_INVOKABLE void RestorePurchase();

    /// The holiday offer. After its end date it withdraws in the next frame.
    void OpenBayramPanel();
    Q_INVOKABLE void CloseBayramPanel();
    void CloseBayramPanelWhitoutWatchPanel();
    void withdrawBayramPanel();

    /// The watch panel, which stays away while there is no video.
    void OpenVideoPanel();
    Q_INVOKABLE void CloseVideoPanel();

    void OpenDontLikeAdsPanel();
    Q_INVOKABLE void CloseDontLikeAdsPanel();
    /// Stops offering the removal of adverts.
    void onAdsRemoved();

    /// Pays a reward at once, saved with whatever the frame changes; then coins fly to the counter, which
    /// shows it as they land. Coins that were paid before and are still in the air may fly with them.
    RoutineHandle AnimateCoin(int coincount, std::optional<CoinsInFlight::Ticket> paidBefore = {});
    static void SaveCredit(int coinCount);

    /// Shows a rewarded video, if one is ready. Set `rewardedVideoSource` first.
    void WatchRevardedVideo();
    RewardedVideoSource rewardedVideoSource = RewardedVideoSource::AfterShopPanelClosed;

private:
    /// Makes one of the four panels the active screen, in place of any other of them.
    void takeScreen(Screens screen);
    void giveBackScreen(Screens screen);
    void offerVideoShortly();

    /// The screen under the panel that is shown.
    Screens currentScreen{};
    RoutineHandle m_comingVideoOffer;
};

inline ShopController& shop()
{
    return *ShopController::instance;
}
