#pragma once

#include "core/services/singletons.h"

#include <QDateTime>

/// The trusted date, taken from a web server because the player can set the device's clock.
class TimerController : public GameComponent, public SingletonBehaviour<TimerController> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Asks for the date again, once the network is reachable. A failure empties it.
    Routine GetCurrentDate();
    /// Whether a request is under way, whose answer may yet bring the date.
    bool isAsking() const { return m_askings > 0; }

    /// The moment of the last answer, in local time; it does not run on. Null while there is none.
    QDateTime currentDate;
    /// Requests made since the last success.
    int tryingCount = 0;

protected:
    void start() override { run(GetCurrentDate()); }

private:
    Routine GetNistTime();

    int m_askings = 0;
};
