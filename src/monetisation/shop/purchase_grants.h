#pragma once

#include "engine/game_component.h"

struct Offer;

/// Gives the player what they have bought. A part of `ShopController`.
///
/// The store may deliver a purchase again, so each transaction is noted, in the same save as its coins.
class PurchaseGrants : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool wasGranted(const QString& transactionId);

    void RemoveAdsSuccess();
    void BuyCoinSucces(int coinGroup, const QString& transactionId);
    void BuyBundleSucces(int bundleGroup, const QString& transactionId);

private:
    static void BuyBundle(int hintCount, int coinCount);
    static void SetAndSaveHintCosts(int hintCount);
    static Routine SetPurchasedTime(const Offer* bundle);
};
