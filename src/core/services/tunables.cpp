/*
 * Copies remote settings into the shared Tunables object by walking a table that ties each remote
 * key to a member. takeFrom visits the rows, and the type of each member picks the overload of
 * take that reads it. The value already held serves as the fallback, so takeFrom can run again at
 * any time and changes only what the remote settings carry.
 */
#include "core/services/tunables.h"

#include "platform/remote_settings.h"

#include <variant>

namespace {
// The variant has one alternative for each member type that can be overridden. A member of a new
// type needs an alternative here and a form of take that accepts it.
struct RemoteTunable {
    const char* key;
    std::variant<int Tunables::*, bool Tunables::*, Seconds Tunables::*, QString Tunables::*> member;
};

// The key is the name on the remote side and may differ from the member's: "hint_cost" fills
// RandomHintCost. Renaming a member therefore leaves its key alone, and a member without a row
// keeps its default.
constexpr RemoteTunable remoteTunables[] = {
    {"banner_ads_begin", &Tunables::banner_ads_begin},
    {"initial_coin", &Tunables::initial_coin},
    {"hint_cost", &Tunables::RandomHintCost},
    {"rewarded_video_cost", &Tunables::rewarded_video_cost},
    {"level_finish_gift_coin", &Tunables::level_finish_gift_coin},
    {"DontLikeAdsIndex", &Tunables::DontLikeAdsIndex},
    {"next_notification_day_count", &Tunables::next_notification_day_count},
    {"coin_per_invite", &Tunables::coin_per_invite},
    {"noti_type_1", &Tunables::noti_type_1},
    {"noti_type_2", &Tunables::noti_type_2},
    {"noti_type_3", &Tunables::noti_type_3},
    {"MultiHintFirstAppearIndex", &Tunables::MultiHintFirstAppearIndex},
    {"MultiHintUnlockIndex", &Tunables::MultiHintUnlockIndex},
    {"MultiHintCost", &Tunables::MultiHintCost},
    {"PickUpHintFirstAppearIndex", &Tunables::PickUpHintFirstAppearIndex},
    {"PickUpHintUnlockIndex", &Tunables::PickUpHintUnlockIndex},
    {"PickUpHintCost", &Tunables::PickUpHintCost},
    {"FirstFreePickUpHintCount", &Tunables::FirstFreePickUpHintCount},
    {"FirstRamdomPickUpHintCount", &Tunables::FirstRamdomPickUpHintCount},
    {"FirstMultiHintPickUpHintCount", &Tunables::FirstMultiHintPickUpHintCount},
    {"CoinPack1", &Tunables::CoinPack1},
    {"CoinPack2", &Tunables::CoinPack2},
    {"CoinPack3", &Tunables::CoinPack3},
    {"CoinPack4", &Tunables::CoinPack4},
    {"CoinPack5", &Tunables::CoinPack5},
    {"CoinPack6", &Tunables::CoinPack6},
    {"StarterKitCoinCount", &Tunables::StarterKitCoinCount},
    {"StarterKitHintCount", &Tunables::StarterKitHintCount},
    {"DailyBundleCoinCount", &Tunables::DailyBundleCoinCount},
    {"DailyBundleHintCount", &Tunables::DailyBundleHintCount},
    {"WeeklyBundleCoinCount", &Tunables::WeeklyBundleCoinCount},
    {"WeeklyBundleHintCount", &Tunables::WeeklyBundleHintCount},
    {"SuperBundleCoinCount", &Tunables::SuperBundleCoinCount},
    {"SuperBundleHintCount", &Tunables::SuperBundleHintCount},
    {"StarterBundleOffsetDayCount", &Tunables::StarterBundleOffsetDayCount},
    {"WatchButtonFirstWaitingTime", &Tunables::WatchButtonFirstWaitingTime},
    {"WatchDurationToDisappear", &Tunables::WatchDurationToDisappear},
    {"ThresholdCreditOfWatchButtonToAppear", &Tunables::ThresholdCreditOfWatchButtonToAppear},
    {"WatchButtonWaitingTime", &Tunables::WatchButtonWaitingTime},
    {"ThresholdOfWrongWord", &Tunables::ThresholdOfWrongWord},
    {"ThresholdOfWaiting", &Tunables::ThresholdOfWaiting},
    {"DailyInformIndex", &Tunables::DailyInformIndex},
    {"FacebookEnabled", &Tunables::FacebookEnabled},
    {"ShowCrosspromobBanner", &Tunables::ShowCrosspromobBanner},
};

// T is deduced from the member, so the remote value is asked for in the member's own type.
template <class T>
void take(const RemoteSettings& remote, const QString& key, T& value)
{
    value = remote.get(key, value);
}

// For a Seconds member this overload wins over the template, because a plain function is preferred
// when both match equally well. The remote side deals in a bare count, which is wrapped again
// here.
void take(const RemoteSettings& remote, const QString& key, Seconds& value)
{
    value = Seconds(remote.get(key, value.count()));
}
} // namespace

void Tunables::takeFrom(const RemoteSettings& remote)
{
    // The lambda is compiled once for each pointer type in the variant, and this->*member is then
    // a reference to the real member. For "initial_coin" that is an int&, so take writes straight
    // into the object.
    for (const RemoteTunable& tunable : remoteTunables)
        std::visit([&](auto member) { take(remote, tunable.key, this->*member); }, tunable.member);
}

Tunables& tunables()
{
    // Built with its defaults on the first call and kept until the program ends.
    static Tunables values;
    return values;
}
