#pragma once

#include <QString>

#include <future>

/// The games service, which keeps the leaderboards. Nobody is signed in until it has been activated.
class GamesService {
public:
    enum class SignIn { Silent, Interactive };

    struct SignInResult {
        bool isSuccess = false;
        QString message{};
    };

    virtual ~GamesService() = default;

    virtual void activate(bool debugLog) = 0;
    virtual bool isSignedIn() const = 0;
    virtual QString userName() const = 0;
    virtual std::future<SignInResult> signIn(SignIn manner) = 0;

    /// Answers whether the service took the score.
    virtual std::future<bool> reportScore(qint64 score, const QString& leaderboardId) = 0;
    virtual void showLeaderboard(const QString& leaderboardId) = 0;
};
