/*
 * Connects to the games service and passes it scores and requests to show the leaderboard.
 * `startService()` reads the leaderboard id, waits, activates the service and tries a silent
 * sign-in. The public methods check the sign-in state at each call, so a sign-in that completes
 * later takes effect without further steps.
 */
#include "online/leader_board_manager.h"

#include "core/services/remote_config_controller.h"
#include "core/services/sound_manager.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace {
GamesService& service()
{
    return *platform().gamesService;
}
} // namespace

Routine LeaderBoardManager::startService()
{
    LeaderboardIdForAndroid = platform().settings->text("leaderboard.LeaderboardIdForAndroid");
    co_await wait(2s);
    service().activate(/*debugLog=*/true);
    // Only the silent manner is used at launch; the interactive one is kept for a press in
    // `ShowLeaderboard()`.
    if (!service().isSignedIn())
        co_await signIn(GamesService::SignIn::Silent);
}

Routine LeaderBoardManager::signIn(GamesService::SignIn manner)
{
    const GamesService::SignInResult result = co_await service().signIn(manner);
    if (result.isSuccess) {
        Log::info("Signed in as: " + service().userName());
    } else {
        Log::info("++++++++++++++++++ Authentication failed");
        Log::info(result.message);
    }
}

void LeaderBoardManager::ReportScore(qint64 score)
{
    if (service().isSignedIn())
        run(report(score));
}

Routine LeaderBoardManager::report(qint64 score)
{
    // A refused score is only logged and not sent again from here.
    const bool isTaken = co_await service().reportScore(score, LeaderboardIdForAndroid);
    Log::info(isTaken ? "Update Score Success" : "Update Score Fail");
}

void LeaderBoardManager::ShowLeaderboard()
{
    sound().PlayButtonClick();
    RemoteConfigController::SendFirebaseData("ce_leaderboard_click");
    if (service().isSignedIn()) {
        service().showLeaderboard(LeaderboardIdForAndroid);
        return;
    }
    // Runs on its own, and its success does not open the leaderboard.
    run(signIn(GamesService::SignIn::Interactive));
    Log::info("Cannot show leaderboard: not authenticated");
}
