/*
 * Switches between the shop, holiday, watch and no-ads panels and keeps the game's active screen
 * in step. Opening a panel hides all four, records the game screen beneath and then shows the new
 * one; closing hands that screen back. Closing the shop or the holiday offer also schedules the
 * watch panel. Prices, video state and coin flights are delegated to the parts, which have to be
 * up to date before a panel shows.
 */
#include "monetisation/shop/shop_controller.h"

#include "core/progress/game_data_controller.h"
#include "core/services/popups.h"
#include "gameplay/screens/game_manager.h"
#include "monetisation/shop/ads_controller.h"
#include "monetisation/shop/holiday_offer.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/offers.h"
#include "monetisation/shop/shop_coin_flights.h"
#include "monetisation/shop/shop_shelves.h"
#include "monetisation/shop/video_offer.h"

// Call this before showing the panel, since it hides all four, including the one about to open.
void ShopController::takeScreen(Screens screen)
{
    const QMap<Screens, PopupNode*> panels = {{Screens::ShopPanel, ShopPanel},
                                              {Screens::BayramPanel, BayramPanel},
                                              {Screens::WatchPanel, VideoPanel},
                                              {Screens::DontLikeAdsPanel, DontLikeAdsPanel}};
    for (PopupNode* panel : panels)
        panel->hide();
    const Screens covered = std::exchange(gameManager().ActiveScreen, screen);
    // When one panel replaces another, the remembered screen stays. From a game screen to the shop
    // and on to the watch panel, closing the latter returns to the game screen and not to the
    // hidden shop.
    if (!panels.contains(covered))
        currentScreen = covered;
}

void ShopController::giveBackScreen(Screens screen)
{
    // The game may have moved on under the panel: a hint that was under way can end the level.
    if (gameManager().ActiveScreen == screen)
        gameManager().ActiveScreen = currentScreen;
}

// Call this after the active screen has been given back, because that screen is the one compared
// when the delay ends. If another has become active by then, no video is offered. A new call
// replaces a pending one.
void ShopController::offerVideoShortly()
{
    m_comingVideoOffer.stop();
    m_comingVideoOffer = callAfter(this, 0.2s, [this, screen = gameManager().ActiveScreen] {
        if (gameManager().ActiveScreen == screen)
            OpenVideoPanel();
    });
}

void ShopController::OpenShopPanel()
{
    sound().PlaySoundFx("pop");
    shelves->hideWhatIsOwned();
    shelves->scrollToTop();
    takeScreen(Screens::ShopPanel);
    coins->showCredit();
    shelves->SetPrices();
    ShopPanel->show();
}

void ShopController::CloseShopPanel()
{
    CloseShopPanelWhitoutWatchPanel();
    sound().PlayButtonClick();
    shelves->scrollToTop();
    offerVideoShortly();
}

// Leaves out the click sound and the video offer, for a caller that has something else to follow.
void ShopController::CloseShopPanelWhitoutWatchPanel()
{
    giveBackScreen(Screens::ShopPanel);
    ShopPanel->hide();
}

// Closes the shop right after the request, without looking at its outcome.
void ShopController::RestorePurchase()
{
    IAPManager::instance->RestorePurchases();
    CloseShopPanel();
}

void ShopController::OpenBayramPanel()
{
    sound().PlaySoundFx("pop");
    takeScreen(Screens::BayramPanel);
    holiday->present();
    BayramPanel->show();
}

void ShopController::CloseBayramPanel()
{
    CloseBayramPanelWhitoutWatchPanel();
    offerVideoShortly();
}

void ShopController::CloseBayramPanelWhitoutWatchPanel()
{
    withdrawBayramPanel();
    sound().PlayButtonClick();
}

// The silent way out. The two closing methods above build on it, one adding the click and the
// other the video offer as well.
void ShopController::withdrawBayramPanel()
{
    giveBackScreen(Screens::BayramPanel);
    BayramPanel->hide();
}

void ShopController::OpenVideoPanel()
{
    if (!AdsController::instance->IsRewardedVideoAvailable())
        return;
    videoOffer->present();
    takeScreen(Screens::WatchPanel);
    openPopup(VideoPanel);
}

void ShopController::CloseVideoPanel()
{
    giveBackScreen(Screens::WatchPanel);
    closePopup(VideoPanel);
}

void ShopController::OpenDontLikeAdsPanel()
{
    // Nobody is offered what they have bought.
    if (progress().isAdsRemoved())
        return;
    videoOffer->present();
    ShopShelves::describe(*Offers::withProductId(IAPManager::NO_ADS), DontLikeAdsPanel);
    takeScreen(Screens::DontLikeAdsPanel);
    openPopup(DontLikeAdsPanel);
}

void ShopController::CloseDontLikeAdsPanel()
{
    giveBackScreen(Screens::DontLikeAdsPanel);
    closePopup(DontLikeAdsPanel);
}

// An open no-ads offer has to go too, since it would still be selling what the player now owns.
void ShopController::onAdsRemoved()
{
    shelves->hideWhatIsOwned();
    if (DontLikeAdsPanel->isOpen())
        CloseDontLikeAdsPanel();
}

// The flight runs on the coins component, and the handle returned belongs to that run.
RoutineHandle ShopController::AnimateCoin(int coincount, std::optional<CoinsInFlight::Ticket> paidBefore)
{
    return coins->run(coins->AnimateCoin(coincount, paidBefore));
}

void ShopController::SaveCredit(int coinCount)
{
    progress().addCredit(coinCount);
}

void ShopController::WatchRevardedVideo()
{
    if (AdsController::instance->IsRewardedVideoAvailable())
        AdsController::ShowRewarded();
}
