/*
 * Marks a player without progress as new in the preferences, so that later starts still know it,
 * and makes only such players wait.
 */
#include "core/services/fraud_prevention_helper.h"

#include "core/progress/game_data_controller.h"
#include "core/services/zelto_timer.h"
#include "platform/preferences.h"

bool FraudPreventionHelper::IsTimeUp(std::chrono::minutes playTime) const
{
    // The comparison is strict: for 5 minutes, 300 seconds are not enough.
    if (_isNewUser)
        return std::chrono::seconds(ZeltoTimer::Instance()->SecondsPast().Value()) > playTime;
    Log::warning("Ignore timer, this is old user!");
    return true;
}

void FraudPreventionHelper::start()
{
    ZeltoTimer::Instance()->StartTimer();
    if (progress().highestPuzzleIndex() == 0) {
        preferences().setInt(IsNewUserKey, 1);
    }
    _isNewUser = preferences().getInt(IsNewUserKey) == 1;
}
