/*
 * Holds the highest puzzle index in one file-wide StoredNumber, and decides from it, the no-ads
 * entry and the configured start levels whether a kind of advert is held back. Unloading swaps in
 * a fresh number and writes nothing, so the stored index survives until the next load.
 */
#include "core/progress/static_game_data_controller.h"

#include "core/progress/stored_number.h"
#include "core/services/firebase_remote_config_controller.h"
#include "core/services/tunables.h"
#include "core/storage/player_prefs_extensions.h"

namespace {
constexpr auto noAdsKey = "AdsRemoved";

StoredNumber unloadedHighestIndex()
{
    // The SafeInt() counts as a held value, so get answers with it and never loads by itself;
    // InitHighestPuzzleIndex has to do that.
    return {"HighestPuzzleIndexNew", "HighestPuzzleIndex", SafeInt()};
}

StoredNumber _highestPuzzleIndex = unloadedHighestIndex();
} // namespace

SafeInt StaticGameDataController::highestPuzzleIndex()
{
    return _highestPuzzleIndex.get();
}

void StaticGameDataController::setHighestPuzzleIndex(const SafeInt& index)
{
    _highestPuzzleIndex.set(index);
}

void StaticGameDataController::InitHighestPuzzleIndex()
{
    _highestPuzzleIndex.load(0);
}

void StaticGameDataController::unload()
{
    _highestPuzzleIndex = unloadedHighestIndex();
}

bool StaticGameDataController::hasNoAdsEntitlement()
{
    // The entry's presence is the record, so damage to its value cannot take a purchase away.
    static const QString storedKey = PlayerPrefsExtensions::Key(noAdsKey).enciphered();
    return preferences().hasKey(storedKey);
}

void StaticGameDataController::recordNoAdsEntitlement()
{
    PlayerPrefsExtensions::SetToPlayerPrefs(true, noAdsKey);
}

bool StaticGameDataController::IsAdsRemoved(int adsno)
{
    if (hasNoAdsEntitlement())
        return true;
    // With banner_ads_begin at 5, banners are held back for indexes 0 to 4 and allowed from 5 on.
    if (adsno == Banners)
        return highestPuzzleIndex() < tunables().banner_ads_begin;
    if (adsno == Interstitials)
        return highestPuzzleIndex() < FirebaseRemoteConfigController::InterstitialStartLevel();
    // Any other number has no level gate, so only the entitlement holds it back.
    return false;
}
