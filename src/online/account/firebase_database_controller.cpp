#include "online/account/firebase_database_controller.h"

#include "core/progress/game_data_controller.h"
#include "core/services/culture.h"
#include "core/services/remote_config_controller.h"
#include "core/services/sound_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"
#include "gameplay/screens/tutorial_controller.h"
#include "gameplay/wheel/trace_manager.h"
#include "online/account/facebook_controller.h"
#include "online/account/user.h"
#include "platform/platform.h"
#include "platform/social_network.h"
#include "progression/menus/settings_controller.h"

namespace {
/// A 32-bit integer, be it written as a number or as a text.
std::optional<int> integerOf(const QJsonValue& value)
{
    bool isInteger = false;
    const int number = value.toVariant().toString().toInt(&isInteger);
    return isInteger ? std::optional(number) : std::nullopt;
}

/// The puzzle that the player has reached, or the last one, as markup.
QString highlightedPuzzleName()
{
    const Puzzle& puzzle = progress().puzzleList.at(
        std::clamp<int>(progress().highestPuzzleIndex(), 0, progress().puzzleCount() - 1));
    const QString name = puzzle.puzzleUpperDisplay + "-" + puzzle.puzzleName;
    return "<font color=\"orange\"><i><b>" + name.toHtmlEscaped() + "</b></i></font>";
}

/// Whether the player is on a screen that can simply be left for the level map, with nothing under way that
/// leaving would cut short.
bool isPlayerFree()
{
    static const QList<Screens> screens = {Screens::WelcomeScreen, Screens::Gameplayscreen,
                                           Screens::MainLevelScreen, Screens::SubLevelScreen,
                                           Screens::SettingsPanel};
    const GameManager& manager = gameManager();
    if (manager.backButtonDisabled || !screens.contains(manager.ActiveScreen))
        return false;
    // The back key's block does not tell all: the tutorial lets go of it at its last trace, before the
    // finger lifts and the level ends, and the daily introduction takes it only once the day is known.
    const LevelManager& level = levelManager();
    if (level.isEnding() || TutorialController::isRunning() ||
        TraceManager::instance->mouseState == TraceManager::MouseStates::Clicked ||
        manager.isDailyIntroductionAhead())
        return false;
    // A level that is still being laid out may yet bring a notice.
    if (manager.ActiveScreen == Screens::Gameplayscreen && !level.isPlayable())
        return false;
    // The settings are the one panel that the news may cover, as its button closes them.
    return std::ranges::all_of(PopupNode::openPanels(), [](const PopupNode* panel) {
        return panel == SettingsController::instance->panel();
    });
}
} // namespace

Routine FirebaseDatabaseController::followAuthentication()
{
    while (!RemoteConfigController::isFirebaseInitialized)
        co_await nextFrame();
    auth = platform().authentication.get();
    if (m_isSignOutOwed)
        auth->signOut();
    auth->subscribe(this, [this] { changeUser(auth->currentUser()); });
    firebaseUser = auth->currentUser();
    if (firebaseUser)
        UpdateStatusWithCloud();
}

void FirebaseDatabaseController::changeUser(const std::optional<Authentication::Account>& user)
{
    if (user == firebaseUser)
        return;
    Log::info(user ? "----------------Signed in " + user->id
                   : "----------------Signed out " + firebaseUser->id);
    firebaseUser = user;
    m_cloudLevel.reset();
    stopRoutines(&m_userScope);
}

void FirebaseDatabaseController::Connect()
{
    firstQuery = true;
    CloseFacebookSavePanel();
    if (!platform().socialNetwork->isLoggedIn())
        run(logInAndSignIn());
    else if (!auth || !auth->currentUser())
        startSignIn();
    RemoteConfigController::SendFirebaseData("ce_facebook_cloud_click");
}

Routine FirebaseDatabaseController::logInAndSignIn()
{
    co_await platform().socialNetwork->logIn(FacebookController::perms);
    co_await LoginFirebaseWithFacebook();
}

Routine FirebaseDatabaseController::LoginFirebaseWithFacebook()
{
    while (!auth)
        co_await nextFrame();
    const SocialNetwork& social = *platform().socialNetwork;
    const QString accessToken = social.accessToken();
    if (accessToken.isEmpty())
        co_return;

    const Authentication::SignInResult result = co_await auth->signInWithFacebook(accessToken);
    if (!result.account) {
        ConnectButton->setInteractable(true);
        if (result.error.isEmpty())
            Log::error("SignInWithCredentialAsync was canceled.");
        else
            Log::error("SignInWithCredentialAsync encountered an error: " +
                       QString(result.error).replace(accessToken, "***"));
        co_return;
    }
    if (social.accessToken() != accessToken) {
        // The player logged out meanwhile, and this sign-in must not outlast that.
        if (auth->currentUser() == result.account)
            auth->signOut();
        co_return;
    }
    changeUser(result.account);
    Log::info(
        QString("User signed in successfully: %1 (%2)").arg(firebaseUser->displayName, firebaseUser->id));
    FacebookController::instance->SetLoginButtonOnSettingsScreen();
    UpdateStatusWithCloud();
}

void FirebaseDatabaseController::signOut()
{
    if (auth)
        auth->signOut();
    else
        m_isSignOutOwed = true;
}

bool FirebaseDatabaseController::hasNode() const
{
    if (!firebaseUser)
        Log::info("Not logged in");
    else if (!CloudDatabase::isValidKey(firebaseUser->id))
        Log::error("The user id cannot name a node, so the cloud save is off");
    else
        return true;
    return false;
}

void FirebaseDatabaseController::UpdateStatus()
{
    // Writing blind could replace a higher level from another device.
    if (hasNode())
        startRoutine(&m_userScope, m_cloudLevel ? upload() : merge());
}

void FirebaseDatabaseController::UpdateStatusWithCloud()
{
    if (hasNode())
        startRoutine(&m_userScope, merge());
}

Routine FirebaseDatabaseController::upload()
{
    const User record{progress().highestPuzzleIndex(), progress().score(), progress().credit()};
    // The player has gone further in a version with more puzzles.
    if (record.level < m_cloudLevel)
        co_return;
    const QString error = co_await platform().cloudDatabase->writeRawJson(nodePath(), record.toJson());
    if (!error.isEmpty()) {
        Log::error("The progress could not be uploaded: " + error);
        co_return;
    }
    Log::info("Transaction complete.");
    if (std::exchange(firstQuery, false))
        announce(SavedToCloud);
}

Routine FirebaseDatabaseController::merge()
{
    const CloudDatabase::ReadResult result = co_await platform().cloudDatabase->readOnce(nodePath());
    if (!result.error.isEmpty()) {
        Log::error(firebaseUser->id + " is faulted: " + result.error);
        co_return;
    }
    const QJsonValue storedLevel = result.node["level"];
    const std::optional<int> level = integerOf(storedLevel);
    m_cloudLevel = level.value_or(0);
    if (!level && !storedLevel.isUndefined() && !storedLevel.isNull())
        co_return;

    if (const int reached = std::min(*m_cloudLevel, progress().puzzleCount());
        reached > progress().highestPuzzleIndex())
        takeOver(reached, integerOf(result.node["score"]));
    else
        co_await upload();
}

void FirebaseDatabaseController::takeOver(int level, std::optional<int> score)
{
    // Each is saved by itself. With the level first, a crash between them would leave equal levels, and the
    // next merge would upload the old score.
    if (score >= 0) {
        progress().setScore(*score);
        gameManager().ScoreTextInMainScreen->setText(grouped(*score));
        progress().SaveScore();
    }
    // The current index stays: it belongs to the level on the board, and to its record.
    progress().setHighestPuzzleIndex(level);
    announce(TakenFromCloud);
}

void FirebaseDatabaseController::announce(PanelMode mode)
{
    m_announcement.stop();
    m_announcement = startRoutine(&m_userScope, openPanelWhenFree(mode));
}

Routine FirebaseDatabaseController::openPanelWhenFree(PanelMode mode)
{
    // The cloud answers when it will, and must not break into a level's end, a purchase, a tutorial, an
    // introduction or another panel.
    while (!isPlayerFree())
        co_await nextFrame();
    OpenFacebookSavePanel(mode);
}

void FirebaseDatabaseController::OpenFacebookSavePanel(PanelMode mode)
{
    ConnectPanel->setVisible(mode == OfferToConnect);
    UpdatePanelFromCloud->setVisible(mode == TakenFromCloud);
    UpdatePanelFromLocal->setVisible(mode == SavedToCloud);
    if (mode == OfferToConnect) {
        ConnectButton->setInteractable(true);
    } else if (mode == TakenFromCloud) {
        UpdateInfoText->setText("Duveru Tirvalo oyunundaki seviyeniz güncellenmiştir.<br>" +
                                highlightedPuzzleName() +
                                " seviyesinden devam etmek için butona tıklayınız.");
    } else {
        UpdateInfoText->setText("Duveru Tirvalo oyunundaki seviyeniz<br>" + highlightedPuzzleName() +
                                " güncellenmiştir.İstediğiniz cihazdan devam edebilirsiniz.");
    }
    FacebookSavePanel->open(0s);
}

void FirebaseDatabaseController::CloseFacebookSavePanel()
{
    sound().PlayButtonClick();
    FacebookSavePanel->hide();
}

void FirebaseDatabaseController::GoLevelButton()
{
    CloseFacebookSavePanel();
    // First, since the settings give back the screen that they cover.
    if (gameManager().ActiveScreen == Screens::SettingsPanel)
        SettingsController::instance->CloseSettingsPanel();
    if (gameManager().ActiveScreen == Screens::WelcomeScreen)
        gameManager().Closemainmenuforcloud();
    gameManager().OpenMainLevelPanel();
}
