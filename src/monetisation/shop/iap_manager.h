/*
 * Gives the shop its purchase calls, its prices and two signals, and keeps the store's callbacks
 * private. Nothing can be bought or restored until the store has answered, which IsInitialized
 * tells. RemoveAds, BuyCoin and BuyBundle name an offer by kind and group, and from there on the
 * work goes by product id.
 */
#pragma once

#include "core/services/singletons.h"
#include "platform/store.h"

// A forward declaration is enough here; offers.cpp includes this header in turn for the product
// ids.
struct Offer;

/// The game's side of the app store: it knows the prices, starts purchases, and hands each completed one
/// to the shop.
class IAPManager : public GameComponent, public SingletonBehaviour<IAPManager>, private Store::Listener {
    Q_OBJECT
    QML_ELEMENT

public:
    // These ids must equal the ones registered with the stores. They are sent out with the offers
    // and matched again when a purchase comes back.
    static constexpr auto NO_ADS = "com.quembrolith.nalvorespiquandel.noads";
    static constexpr auto COIN_PACK1 = "com.quembrolith.nalvorespiquandel.coinpack1";
    static constexpr auto COIN_PACK2 = "com.quembrolith.nalvorespiquandel.coinpack2";
    static constexpr auto COIN_PACK3 = "com.quembrolith.nalvorespiquandel.coinpack3";
    static constexpr auto COIN_PACK4 = "com.quembrolith.nalvorespiquandel.coinpack4";
    static constexpr auto COIN_PACK5 = "com.quembrolith.nalvorespiquandel.coinpack5";
    static constexpr auto COIN_PACK6 = "com.quembrolith.nalvorespiquandel.coinpack6";
    static constexpr auto STARTER_BUNDLE = "com.quembrolith.nalvorespiquandel.starterbundle";
    static constexpr auto DAILY_BUNDLE = "com.quembrolith.nalvorespiquandel.dailybundle";
    static constexpr auto WEEKLY_BUNDLE = "com.quembrolith.nalvorespiquandel.weeklybundle";
    static constexpr auto SUPER_BUNDLE = "com.quembrolith.nalvorespiquandel.superbundle";
    static constexpr auto SEKER_BUNDLE = "com.quembrolith.nalvorespiquandel.holidaybundle1";
    static constexpr auto LOKUM_BUNDLE = "com.quembrolith.nalvorespiquandel.holidaybundle2";

    ~IAPManager() override;

    Q_INVOKABLE void RemoveAds();
    // Takes 1 to 6. Any other number is logged and buys nothing.
    Q_INVOKABLE void BuyCoin(int coinGroup);
    // Takes an Offers::BundleGroup, so 2 asks for the daily bundle.
    Q_INVOKABLE void BuyBundle(int bundleNo);
    void BuyProductID(const QString& productId);
    void RestorePurchases();

    void InitializePurchasing();
    // Turns true in OnInitialized and stays so for the life of this object.
    bool IsInitialized() const { return m_StoreController != nullptr; }

    struct Price {
        QString text;
        float amount = 0;
    };
    /// Empty and 0 until the store has answered.
    Price priceOf(const Offer& offer) const;

signals:
    void purchasesRestored();
    /// The store has told the prices.
    void pricesKnown();

protected:
    void start() override { run(startServices()); }

private:
    void OnInitialized(Store& controller) override;
    void OnInitializeFailed(const QString& reason) override;
    void OnInitializeFailed(const QString& reason, const QString& message) override;
    // The result tells the store whether the purchase is finished or must stay open for a later
    // confirmation.
    Store::Processing ProcessPurchase(const Store::Purchase& purchase) override;
    void OnPurchaseFailed(const Store::Product& product, const QString& reason) override;

    Routine startServices();
    void GetProductInfo();
    void askFor(const Offer* offer);
    Routine confirmOnceSaved(Store::Purchase purchase);

    // Belongs to the platform, not to this class. It is null until the store has answered.
    Store* m_StoreController = nullptr;
    QHash<QString, Price> m_prices;
};
