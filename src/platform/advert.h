#pragma once

#include <QString>

#include <functional>

enum class AdFormat { Banner, Interstitial, Rewarded };

/// What an advert network tells of one of its adverts.
struct AdReport {
    enum Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Paid, RewardEarned, Closed };

    Kind kind;
    /// The error of a failure, the currency of a payment, or the type of a reward.
    QString detail{};
    /// Of a payment or a reward.
    double amount = 0;
};

using AdListener = std::function<void(const AdReport&)>;
