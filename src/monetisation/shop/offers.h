#pragma once

#include "core/services/tunables.h"

#include <QList>

/// One thing that the shop sells.
struct Offer {
    enum Kind { NoAds, CoinPack, Bundle };

    Kind kind;
    /// Its number among those of its kind, from 1.
    int group;
    const char* productId;
    /// The name of its entry in the shop's list.
    const char* entry;
    int Tunables::*coinCount = nullptr;
    /// Of each of the three hints.
    int Tunables::*hintCount = nullptr;
    bool removesAds = false;
    /// Sent when the player asks for it, whatever comes of that.
    const char* event = nullptr;
    /// The preference that takes the day of its purchase.
    const char* dateKey = nullptr;

    int coins() const { return coinCount ? tunables().*coinCount : 0; }
    int hints() const { return hintCount ? tunables().*hintCount : 0; }
};

namespace Offers {
enum BundleGroup { Starter = 1, Daily, Weekly, Super, Seker, Lokum };

/// In the order in which the store is told of them.
const QList<Offer>& all();
/// Both give null when there is no such offer.
const Offer* find(Offer::Kind kind, int group);
const Offer* withProductId(const QString& id);
} // namespace Offers
