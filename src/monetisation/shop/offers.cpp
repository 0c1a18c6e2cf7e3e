/*
 * Holds the fixed table of what the shop sells, with two lookups over it. Coin and hint counts are
 * kept as pointers to Tunables members, so an amount is read when it is asked for and not when the
 * table is built. The table is built on first use and does not change, so the pointers that the
 * lookups return stay valid while the game runs.
 */
#include "monetisation/shop/offers.h"

#include "monetisation/shop/iap_manager.h"

const QList<Offer>& Offers::all()
{
    using enum Offer::Kind;
    using Id = IAPManager;
    using T = Tunables;
    // Besides NoAds itself, coin packs 3 to 6 and the super bundle take the adverts away.
    constexpr bool removesAds = true;
    constexpr bool keepsAds = false;
    // Values go by position, in the order of Offer's fields, so a field added in the middle shifts
    // every row. A row that ends early takes the defaults: the two holiday bundles keep the
    // adverts and have no event or date key.
    static const QList<Offer> offers = {
        {NoAds, 1, Id::NO_ADS, "Noads", {}, {}, removesAds, "c_purchase_removeads_shop"},
        {CoinPack, 1, Id::COIN_PACK1, "Pack1", &T::CoinPack1, {}, keepsAds, "c_purchase_goldpack1"},
        {CoinPack, 2, Id::COIN_PACK2, "Pack2", &T::CoinPack2, {}, keepsAds, "c_purchase_goldpack2"},
        {CoinPack, 3, Id::COIN_PACK3, "Pack3", &T::CoinPack3, {}, removesAds, "c_purchase_goldpack3"},
        {CoinPack, 4, Id::COIN_PACK4, "Pack4", &T::CoinPack4, {}, removesAds, "c_purchase_goldpack4"},
        {CoinPack, 5, Id::COIN_PACK5, "Pack5", &T::CoinPack5, {}, removesAds, "c_purchase_goldpack5"},
        {CoinPack, 6, Id::COIN_PACK6, "Pack6", &T::CoinPack6, {}, removesAds, "c_purchase_goldpack6"},
        {Bundle, Starter, Id::STARTER_BUNDLE, "StarterBundle", &T::StarterKitCoinCount,
         &T::StarterKitHintCount, keepsAds, "c_purchase_hosgeldin", "StarterBundleDate"},
        {Bundle, Daily, Id::DAILY_BUNDLE, "DailyBundle", &T::DailyBundleCoinCount, &T::DailyBundleHintCount,
         keepsAds, "c_purchase_mini", "DailyBundleDate"},
        {Bundle, Weekly, Id::WEEKLY_BUNDLE, "WeeklyBundle", &T::WeeklyBundleCoinCount,
         &T::WeeklyBundleHintCount, keepsAds, "c_purchase_buyuk", "WeeklyBundleDate"},
        {Bundle, Super, Id::SUPER_BUNDLE, "SuperBundle", &T::SuperBundleCoinCount, &T::SuperBundleHintCount,
         removesAds, "c_purchase_super"},
        {Bundle, Seker, Id::SEKER_BUNDLE, "SekerBundle", &T::SekerBundleCoinCount, &T::SekerBundleHintCount},
        {Bundle, Lokum, Id::LOKUM_BUNDLE, "LokumBundle", &T::LokumBundleCoinCount, &T::LokumBundleHintCount},
    };
    return offers;
}

const Offer* Offers::find(Offer::Kind kind, int group)
{
    // Both must match, because the numbers repeat across kinds: 2 is Pack2 among the coin packs
    // and the daily bundle among the bundles.
    const auto found = std::ranges::find_if(
        all(), [=](const Offer& offer) { return offer.kind == kind && offer.group == group; });
    return found == all().end() ? nullptr : &*found;
}

const Offer* Offers::withProductId(const QString& id)
{
    const auto found =
        std::ranges::find(all(), id, [](const Offer& offer) { return QString(offer.productId); });
    return found == all().end() ? nullptr : &*found;
}
