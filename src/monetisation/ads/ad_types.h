#pragma once

#include <QString>

#include <functional>

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

/// How a rewarded advert ended; only `Rewarded` pays.
enum class RewardedAdResult { NotInitialized, NotLoaded, Rewarded, Cancelled, FailedToDisplay, FailedToLoad };
/// How far a network has started.
enum class InitState { NotInitialized, Initializing, Initialized };
/// Where on the screen a banner stands.
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

using InterstitialCallback = std::function<void(bool shown)>;
using RewardedCallback = std::function<void(RewardedAdResult)>;
using MuteHook = std::function<void(bool muted)>;

/// Logs that an operation came before the network had started.
void logTooEarly(const QString& operation, InitState state);

/// The request whose advert is on the screen. It gets one answer, whatever else the network reports.
template <class Result>
class PendingRequest {
public:
    /// A request that is still pending is answered first.
    void replace(std::function<void(Result)> callback, Result answerToTheOld)
    {
        if (const auto old = std::exchange(m_callback, std::move(callback)))
            old(answerToTheOld);
    }

    void answer(Result result) { replace({}, result); }

private:
    std::function<void(Result)> m_callback;
};

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core

using ZeltoStudio::ZeltoLibs::AdsManager::Core::RewardedAdResult;
