/*
 * Pays out purchases: it removes adverts, sends coins through ShopCoinFlights and gives hints to
 * their controllers. For coin packs and bundles it first notes the transaction id in the
 * preferences, so that the note and the goods reach the disk in one save. IAPManager asks
 * wasGranted beforehand and saves afterwards.
 */
#include "monetisation/shop/purchase_grants.h"

#include "core/progress/game_data_controller.h"
#include "core/services/timer_controller.h"
#include "gameplay/hints/multi_hint_controller.h"
#include "gameplay/hints/pick_up_hint_controller.h"
#include "gameplay/hints/random_hint_controller.h"
#include "monetisation/shop/offers.h"
#include "monetisation/shop/shop_coin_flights.h"
#include "monetisation/shop/shop_controller.h"
#include "monetisation/shop/shop_shelves.h"
#include "platform/preferences.h"

namespace {
constexpr auto grantedKey = "GrantedTransactions";
/// Only unconfirmed purchases come again, and those are the latest.
constexpr int mostRemembered = 50;

QStringList grantedTransactions()
{
    // One id to a line, newest first. Skipping empty parts makes an empty preference an empty list
    // instead of a list with one blank entry.
    return preferences().getString(grantedKey).split('\n', Qt::SkipEmptyParts);
}

void removeAds()
{
    progress().RemoveAds();
    shop().onAdsRemoved();
}

/// Nothing may save between this and the coins, or the note could reach the disk without them.
void beginGrant(const Offer* offer, const QString& transactionId)
{
    // Comes before the note, so that a save made while removing the adverts cannot write the note
    // without the coins.
    if (offer && offer->removesAds)
        removeAds();
    const QStringList granted = QStringList{transactionId} + grantedTransactions();
    // With 50 ids already stored, the new one goes in front and the oldest drops out.
    preferences().setString(grantedKey, granted.mid(0, mostRemembered).join('\n'));
}
} // namespace

bool PurchaseGrants::wasGranted(const QString& transactionId)
{
    return grantedTransactions().contains(transactionId);
}

void PurchaseGrants::RemoveAdsSuccess()
{
    Log::info("removeing ads");
    removeAds();
}

void PurchaseGrants::BuyCoinSucces(int coinGroup, const QString& transactionId)
{
    const Offer* pack = Offers::find(Offer::CoinPack, coinGroup);
    if (!pack)
        Log::info("Invalid group number");
    beginGrant(pack, transactionId);
    ShopCoinFlights& coins = *shop().coins;
    coins.run(coins.AnimateCoinIAP(pack ? pack->coins() : 0));
}

void PurchaseGrants::BuyBundleSucces(int bundleGroup, const QString& transactionId)
{
    const Offer* bundle = Offers::find(Offer::Bundle, bundleGroup);
    // Started ahead of beginGrant, so that nothing it does at once falls between the note and the
    // goods.
    if (bundle && bundle->dateKey)
        run(SetPurchasedTime(bundle));
    beginGrant(bundle, transactionId);
    BuyBundle(bundle ? bundle->hints() : 0, bundle ? bundle->coins() : 0);
}

void PurchaseGrants::BuyBundle(int hintCount, int coinCount)
{
    SetAndSaveHintCosts(hintCount);
    ShopCoinFlights& coins = *shop().coins;
    coins.run(coins.NewAnimationForShop(coinCount));
}

void PurchaseGrants::SetAndSaveHintCosts(int hintCount)
{
    // Every hint gets the full count: a hintCount of 3 adds three free uses to each.
    for (HintController* hint : HintController::all())
        hint->addFreeUses(hintCount);
    // The costs are set after the free uses are added, so that they can follow the new counts.
    PickUpHintController::instance->SetPickUpHintButtonCost();
    MultiHintController::instance->SetMultiHintButtonCost();
    RandomHintController::instance->SetRandomHintButtonCost();
}

Routine PurchaseGrants::SetPurchasedTime(const Offer* bundle)
{
    TimerController& timer = *TimerController::instance;
    co_await timer.GetCurrentDate();
    // Without a known date no day is stored, and the shelves are not refreshed from here.
    if (timer.currentDate.isNull())
        co_return;
    // Holds the day without its year, from 1 to 366: 1 February is stored as 32. It is written
    // before the shelves are refreshed, so that they can see it.
    preferences().setInt(bundle->dateKey, timer.currentDate.date().dayOfYear());
    shop().shelves->hideWhatIsOwned();
}
