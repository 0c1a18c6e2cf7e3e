/*
 * Spaces out repeated loads by doubling the wait after each failure, up to a cap.
 */
#include "monetisation/ads/load_retry.h"

#include "core/services/coroutine_manager.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

void LoadRetry::schedule(QObject* owner, std::function<void()> load)
{
    using namespace Utilities;
    constexpr int mostDoublings = 6;
    // The count goes up before it is used, so a third failure in a row waits 1 << 3 = 8 s.
    m_failures = std::min(m_failures + 1, mostDoublings);
    m_waiting.stop();
    m_waiting =
        startRoutine(owner, CoroutineManager::RunDelayedCoroutine(Seconds(1 << m_failures), std::move(load),
                                                                  {}, TimeHelper::UnscaledDeltaTimeFunc()));
}

void LoadRetry::reset()
{
    m_failures = 0;
    m_waiting.stop();
}

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
