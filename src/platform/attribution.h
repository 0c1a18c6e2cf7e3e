#pragma once

#include <QString>

/// The attribution service's SDK, which queues and delivers events by itself.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// Throws `std::runtime_error` when the SDK does not accept the event.
    virtual void trackEvent(const QString& eventToken) = 0;
};
