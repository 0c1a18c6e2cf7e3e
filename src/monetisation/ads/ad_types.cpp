/*
 * Builds messages such as "ShowRewardedAd() --> Initializing!".
 */
#include "monetisation/ads/ad_types.h"

#include "engine/log.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

void logTooEarly(const QString& operation, InitState state)
{
    // In the order of `InitState`, whose value is the index.
    const QStringList stateNames = {"NotInitialized", "Initializing", "Initialized"};
    Log::info(QString("%1() --> %2!").arg(operation, stateNames[int(state)]));
}

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
