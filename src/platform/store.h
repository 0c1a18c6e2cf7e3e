#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

/// The app store's in-app purchases. It answers on the main thread.
class Store {
public:
    enum class ProductType { Consumable, NonConsumable };

    struct ProductDefinition {
        QString id;
        ProductType type;
        /// The product's id in each store, by the store's name.
        QMap<QString, QString> storeIds;
    };

    struct Product {
        QString id;
        QString storeSpecificId;
        ProductType type;
        bool availableToPurchase = false;
        QString localizedPriceString{};
        double localizedPrice = 0;
    };

    struct Purchase {
        QString productId;
        /// The same whenever this purchase is delivered, and no other's.
        QString transactionId;
    };

    /// A pending purchase is delivered again at every start, until it is confirmed.
    enum class Processing { Complete, Pending };

    class Listener {
    public:
        virtual void OnInitialized(Store& controller) = 0;
        virtual void OnInitializeFailed(const QString& reason) = 0;
        virtual void OnInitializeFailed(const QString& reason, const QString& message) = 0;
        virtual Processing ProcessPurchase(const Purchase& purchase) = 0;
        virtual void OnPurchaseFailed(const Product& product, const QString& reason) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~Store() = default;

    virtual void initialize(const QList<ProductDefinition>& definitions, Listener& listener) = 0;
    /// Forgets the listener, which is about to go.
    virtual void disconnect() = 0;

    virtual QList<Product> products() const = 0;
    virtual void initiatePurchase(const Product& product) = 0;
    virtual void confirmPendingPurchase(const Purchase& purchase) = 0;

    virtual QString platformName() const = 0;
    /// Only Apple's stores restore on request.
    virtual bool canRestoreTransactions() const = 0;
    /// Delivers the non-consumable products that the player owns.
    virtual void restoreTransactions(std::function<void(bool succeeded)> onDone) = 0;
};
