#pragma once

#include "core/storage/safe_numbers.h"

/// The highest index and the advert gates, for code that has no scene to ask.
namespace StaticGameDataController {
/// The numbers by which the advert gates are asked.
enum AdKind { Banners = 1, Interstitials = 2 };

/// The frontier: how many regular puzzles have been solved in order. 0 until it is loaded.
SafeInt highestPuzzleIndex();
void setHighestPuzzleIndex(const SafeInt& index);
void InitHighestPuzzleIndex();
/// Lets go of the loaded value, when a game ends.
void unload();

bool hasNoAdsEntitlement();
void recordNoAdsEntitlement();
/// True with the entitlement, and while the player has not come far enough for that kind of advert.
bool IsAdsRemoved(int adsno);
} // namespace StaticGameDataController
