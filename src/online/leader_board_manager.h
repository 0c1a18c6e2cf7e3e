#pragma once

#include "core/services/singletons.h"
#include "platform/games_service.h"

/// Reports the total score to the games service, and opens its leaderboard.
class LeaderBoardManager : public GameComponent, public SingletonBehaviour<LeaderBoardManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Dropped while signed out. The score is a running total, so the next report makes up for it.
    void ReportScore(qint64 score);
    /// While signed out it only signs in, and the player presses again.
    void ShowLeaderboard();
    /// The other platform's service needs a sign-in of its own; this one does not.
    void AuthenticateToGameCenter() {}

protected:
    void start() override { run(startService()); }

private:
    Routine startService();
    Routine signIn(GamesService::SignIn manner);
    Routine report(qint64 score);

    QString LeaderboardIdForAndroid;
};
