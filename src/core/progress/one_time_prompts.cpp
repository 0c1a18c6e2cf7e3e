/*
 * Decides whether a prompt is due from the player's progress and flags in the preference store.
 * One-off prompts go through a helper that tests a flag and sets it in the same call, so a yes
 * uses the prompt up. Progress is tested before the flag is touched, so asking too early costs
 * nothing.
 */
#include "core/progress/one_time_prompts.h"

#include "core/progress/game_data_controller.h"
#include "core/services/firebase_remote_config_controller.h"
#include "core/services/tunables.h"
#include "platform/preferences.h"

namespace {
/// Sets the flag, and tells whether it was clear.
bool claim(const QString& key)
{
    if (preferences().getInt(key) != 0)
        return false;
    preferences().setInt(key, 1);
    return true;
}

bool hasReached(int index)
{
    return progress().highestPuzzleIndex() >= index;
}
} // namespace

bool OneTimePrompts::isFirstTimeBonusWord()
{
    return claim("isFirstTimeBonusWord");
}

bool OneTimePrompts::isFirstTimeExtraWord()
{
    return claim(extraWordKey);
}

bool OneTimePrompts::isFirstTimeDictionaryInformPnael()
{
    // The order matters: && stops when progress falls short, so the flag stays clear until index 3
    // is reached.
    return hasReached(3) && claim("isFirstTimeDictionaryInformPnael");
}

bool OneTimePrompts::isTimeToOpenBayramPanel()
{
    const QString key = "BayramOfferShowed";
    // With hasKey, an entry of any value counts as shown, even a 0 that claim would take as clear.
    return hasReached(12) && !preferences().hasKey(key) && claim(key);
}

bool OneTimePrompts::isTimeToOpenDailyInformPanel()
{
    // Must be read before claim, which creates the entry.
    const bool existed = preferences().hasKey(dailyInformKey);
    if (!hasReached(tunables().DailyInformIndex) || !claim(dailyInformKey))
        return false;
    Log::info(existed ? "true 2" : "true 1");
    return true;
}

bool OneTimePrompts::isDailyInformPanelDue()
{
    return hasReached(tunables().DailyInformIndex) && preferences().getInt(dailyInformKey) == 0;
}

bool OneTimePrompts::isTimeToShowNoAdsPanel()
{
    // Equality, not a threshold: one index further on, the answer is false again.
    return progress().highestPuzzleIndex() == tunables().DontLikeAdsIndex && claim("isFirstTimeNoAdsPanel");
}

bool OneTimePrompts::isTimeToOpenRatePanel()
{
    return !preferences().hasKey(ratePanelAnsweredKey) &&
           FirebaseRemoteConfigController::RateUsLevels().contains(progress().currentPuzzleIndex().Value());
}

bool OneTimePrompts::isTimeToOpenSetswipepanelrate() const
{
    if (!hasReached(swipeLetterThresholdIndex))
        return false;
    claim("swipeLetterThresholdIndex");
    return true;
}
