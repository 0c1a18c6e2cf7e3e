/*
 * Connects the table of offers to the app store. At start it brings up the engine services and
 * registers the offers, and the store answers through the listener methods. OnInitialized sets
 * m_StoreController, which purchases and restores test before they go on. A purchase passes
 * through askFor and BuyProductID to the store and returns in ProcessPurchase, which has
 * PurchaseGrants pay it out. It is confirmed only once the preferences are saved, so one that was
 * cut short can come again and be recognised by its transaction id.
 */
#include "monetisation/shop/iap_manager.h"

#include "core/services/online_services_starter.h"
#include "core/services/remote_config_controller.h"
#include "gameplay/screens/game_manager.h"
#include "monetisation/shop/offers.h"
#include "monetisation/shop/purchase_grants.h"
#include "monetisation/shop/shop_controller.h"
#include "platform/analytics.h"
#include "platform/preferences.h"

namespace {
constexpr auto initializeFailure = "OnInitializeFailed InitializationFailureReason:";

void grant(const Store::Purchase& purchase)
{
    // The kind of offer picks the grant. RemoveAdsSuccess takes no transaction id, so that
    // purchase is not remembered, and a restored one removes the adverts again.
    const Offer* offer = Offers::withProductId(purchase.productId);
    PurchaseGrants& grants = *shop().grants;
    if (!offer)
        Log::info(QString("ProcessPurchase: FAIL. Unrecognized product: '%1'").arg(purchase.productId));
    else if (offer->kind == Offer::NoAds)
        grants.RemoveAdsSuccess();
    else if (offer->kind == Offer::CoinPack)
        grants.BuyCoinSucces(offer->group, purchase.transactionId);
    else
        grants.BuyBundleSucces(offer->group, purchase.transactionId);
}
} // namespace

IAPManager::~IAPManager()
{
    // The store was given this object as its listener and must let go of it before it is
    // destroyed. A duplicate that is not the instance leaves the link alone.
    if (instance == this)
        platform().store->disconnect();
}

Routine IAPManager::startServices()
{
    const QString error = co_await platform().engineServices->initialize(OnlineServicesStarter::Environment);
    // A failure of the engine services is only logged; the store is still set up below.
    if (!error.isEmpty())
        Log::error(error);
    if (!m_StoreController) {
        Log::info("initialize inapp ....");
        InitializePurchasing();
    }
}

void IAPManager::InitializePurchasing()
{
    if (IsInitialized())
        return;
    QList<Store::ProductDefinition> products;
    for (const Offer& offer : Offers::all()) {
        using enum Store::ProductType;
        // The removal of adverts is bought once and kept, while coin packs and bundles are used up
        // and can be bought again. Both stores get the same id.
        products.append({offer.productId,
                         offer.kind == Offer::NoAds ? NonConsumable : Consumable,
                         {{"AppleAppStore", offer.productId}, {"GooglePlay", offer.productId}}});
    }
    platform().store->initialize(products, *this);
}

void IAPManager::OnInitialized(Store& controller)
{
    Log::info("===================OnInitialized: PASS");
    // The order matters: GetProductInfo reads this pointer, and the prices must be in place before
    // pricesKnown tells others to read them.
    m_StoreController = &controller;
    GetProductInfo();
    emit pricesKnown();
}

void IAPManager::OnInitializeFailed(const QString& reason)
{
    Log::info(initializeFailure + reason);
}

void IAPManager::OnInitializeFailed(const QString& reason, const QString&)
{
    Log::error(initializeFailure + reason);
}

void IAPManager::GetProductInfo()
{
    // Stored under the store's own id but looked up by productId in priceOf. That works because
    // InitializePurchasing registers the same id for both.
    for (const Store::Product& product : m_StoreController->products())
        m_prices[product.storeSpecificId] = {product.localizedPriceString, float(product.localizedPrice)};
}

IAPManager::Price IAPManager::priceOf(const Offer& offer) const
{
    return m_prices.value(offer.productId);
}

void IAPManager::RemoveAds()
{
    askFor(Offers::withProductId(NO_ADS));
}

void IAPManager::BuyCoin(int coinGroup)
{
    askFor(Offers::find(Offer::CoinPack, coinGroup));
}

void IAPManager::BuyBundle(int bundleNo)
{
    askFor(Offers::find(Offer::Bundle, bundleNo));
    // The holiday panel closes as soon as the purchase has been asked for, whatever its outcome.
    if (gameManager().ActiveScreen == Screens::BayramPanel)
        shop().CloseBayramPanelWhitoutWatchPanel();
}

void IAPManager::askFor(const Offer* offer)
{
    if (!offer) {
        Log::info("Invalid group number");
        return;
    }
    BuyProductID(offer->productId);
    if (offer->event)
        RemoteConfigController::SendFirebaseData(offer->event);
}

void IAPManager::BuyProductID(const QString& productId)
{
    Log::info("BuyProductID :" + productId);
    if (!IsInitialized()) {
        Log::info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const QList<Store::Product> products = m_StoreController->products();
    const auto product = std::ranges::find(products, productId, &Store::Product::id);
    if (product == products.end() || !product->availableToPurchase) {
        Log::info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::info(QString("Purchasing product asychronously: '%1'").arg(productId));
    // The outcome arrives later, in ProcessPurchase or OnPurchaseFailed.
    m_StoreController->initiatePurchase(*product);
}

Store::Processing IAPManager::ProcessPurchase(const Store::Purchase& purchase)
{
    Log::info("==========PurchaseProcessingResult " + purchase.productId);
    // A purchase that comes again after it was paid skips the grant and only needs its save and
    // confirmation.
    if (!PurchaseGrants::wasGranted(purchase.transactionId))
        grant(purchase);
    // Complete lets the store forget the purchase, so it may be returned only when the goods are
    // on disk. Pending keeps it open until confirmOnceSaved gets a save through.
    if (preferences().save())
        return Store::Processing::Complete;
    run(confirmOnceSaved(purchase));
    return Store::Processing::Pending;
}

// Waits before the first try, because ProcessPurchase has just failed to save, and then tries
// every ten seconds. The purchase is taken by value, since the caller's reference may be gone
// after the first wait.
Routine IAPManager::confirmOnceSaved(Store::Purchase purchase)
{
    do {
        co_await waitUnscaled(10s);
    } while (!preferences().save());
    m_StoreController->confirmPendingPurchase(purchase);
}

void IAPManager::OnPurchaseFailed(const Store::Product& product, const QString& reason)
{
    Log::info(QString("++++++++++++++OnPurchaseFailed: FAIL. Product: '%1', PurchaseFailureReason: %2")
                  .arg(product.storeSpecificId, reason));
}

void IAPManager::RestorePurchases()
{
    if (!IsInitialized()) {
        Log::info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (!m_StoreController->canRestoreTransactions()) {
        Log::info("RestorePurchases FAIL. Not supported on this platform. Current = " +
                  m_StoreController->platformName());
        return;
    }
    Log::info("RestorePurchases started ...");
    m_StoreController->restoreTransactions([this](bool succeeded) {
        Log::info(
            QString(
                "RestorePurchases continuing: %1. If no further messages, no purchases available to restore.")
                .arg(succeeded ? "True" : "False"));
        // Success means that the request went through, not that there was anything to restore.
        if (succeeded)
            emit purchasesRestored();
    });
}
