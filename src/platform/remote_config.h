#pragma once

#include "engine/seconds.h"

#include <QDateTime>
#include <QVariantMap>

#include <future>

/// The remote configuration: defaults, overridden by what was last fetched and activated.
class RemoteConfig {
public:
    enum class TaskOutcome { Completed, Faulted, Cancelled };
    enum class FetchStatus { Pending, Success, Failure };
    enum class FailureReason { None, Throttled, Error };

    struct FetchInfo {
        FetchStatus lastFetchStatus = FetchStatus::Pending;
        FailureReason lastFetchFailureReason = FailureReason::None;
        QDateTime fetchTime{};
        QDateTime throttledEndTime{};
    };

    virtual ~RemoteConfig() = default;

    virtual std::future<TaskOutcome> setDefaults(const QVariantMap& defaults) = 0;
    virtual std::future<TaskOutcome> fetch(Seconds cacheExpiration) = 0;
    virtual FetchInfo info() const = 0;
    virtual std::future<TaskOutcome> activate() = 0;

    /// The active value, or the default when there is none of the default's type.
    virtual QVariant value(const QString& key) const = 0;
};
