#pragma once

#include "engine/seconds.h"

#include <QString>

/// What a coin pack gives, and at what price.
struct PackValue {
    int coins;
    float price;
};

/// How much more a coin pack gives for the money than the smallest one: "%33 Fazla". Empty while a price
/// is not known.
QString bonusText(int coinGroup, PackValue pack, PackValue smallest);

/// "KALAN SÜRE : 02 Gün 03 saat 04 dk 05 sn".
QString remainingTimeText(Seconds remaining);
