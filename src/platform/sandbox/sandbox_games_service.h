#pragma once

#include "platform/games_service.h"
#include "platform/sandbox/remembered_account.h"

class Sandbox;
class SandboxScreen;

/// Keeps each account's best score in the cloud folder. A silent sign-in succeeds once the player has signed
/// in by hand. "fail" and "refuse" turn down sign-ins and scores.
class SandboxGamesService : public GamesService {
public:
    SandboxGamesService(Sandbox& sandbox, SandboxScreen& screen);

    void activate(bool /*debugLog*/) override { m_isActive = true; }
    bool isSignedIn() const override { return m_isSignedIn; }
    QString userName() const override;
    std::future<SignInResult> signIn(SignIn manner) override;

    std::future<bool> reportScore(qint64 score, const QString& leaderboardId) override;
    void showLeaderboard(const QString& leaderboardId) override;

private:
    QString scoresFile() const;

    Sandbox& m_sandbox;
    SandboxScreen& m_screen;
    RememberedAccount m_account;
    bool m_isActive = false;
    bool m_isSignedIn = false;
};
