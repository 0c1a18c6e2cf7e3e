#pragma once

#include "core/services/singletons.h"

/// Asks a web site at a steady pace whether the internet is there, and reports each change.
class InternetConnectionChecker : public GameComponent, public SingletonBehaviour<InternetConnectionChecker> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(int, timeOutInSeconds, timeOutInSeconds, 5)
    /// Seconds from one probe to the next, in real time.
    SCENE_VALUE(double, interval, interval, 10)

    /// The last result; false while there is none.
    bool InternetConnection() const { return _preStatus.value_or(false); }

signals:
    /// The first result counts as a change too.
    void OnInternetConnectionChanged();

protected:
    void start() override;

private:
    Routine Trigger();
    Routine probe();
    void report(bool isOnline);

    QUrl URL;
    std::optional<bool> _preStatus;
};
