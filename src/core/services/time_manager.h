#pragma once

#include "core/services/singletons.h"

#include <QDateTime>

/// A network clock (SNTP). Each call blocks for up to four seconds.
class TimeManager : public GameComponent, public SingletonBehaviour<TimeManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the host's name is resolved in time.
    static bool ResolveTest(const QString& host, std::chrono::milliseconds timeout);
    /// The server's time in milliseconds since 1900, or -1.
    static qint64 GetOnlineTime(const QString& server);
    /// Local time by the server of the settings, or a null date.
    static QDateTime GetOnlineDateTime();
};
