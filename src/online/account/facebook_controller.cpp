/*
 * Connects the social network's login with the settings button, the main menu and the cloud save,
 * and runs the invite panel. The SDK is started first, and its login state then decides what the
 * buttons show. Sending an invite only adds to a count of unpaid invites; the coins come when the
 * player collects, through the shop's reward flight. The panel remembers the screen it covered,
 * much as the shop's panels do.
 */
#include "online/account/facebook_controller.h"

#include "core/services/popups.h"
#include "core/services/remote_config_controller.h"
#include "gameplay/screens/game_manager.h"
#include "monetisation/shop/shop_controller.h"
#include "online/account/firebase_database_controller.h"
#include "platform/platform.h"
#include "platform/social_network.h"

namespace {
SocialNetwork& sdk()
{
    return *platform().socialNetwork;
}

// Handed to the SDK at initialisation. A time scale of 0 holds the game's time while the game is
// hidden, and 1 lets it run on.
void freezeWhileHidden(bool isGameShown)
{
    frameLoop().setTimeScale(isGameShown ? 1 : 0);
}
} // namespace

Routine FacebookController::startSdk()
{
    if (!sdk().isInitialized()) {
        auto starting = sdk().initialize(freezeWhileHidden);
        co_await std::move(starting);
    }
    if (sdk().isInitialized())
        sdk().activateApp();
    else
        Log::info("Failed to Initialize the Facebook SDK");
    // Done even when the SDK failed to start, so that the buttons show a definite state.
    SetLoginButtonOnSettingsScreen();
}

// Reads the state from the SDK instead of taking it from the caller, so it is right after a login
// that was refused as well. It also enables the settings button again, which a tap on it disables.
void FacebookController::SetLoginButtonOnSettingsScreen()
{
    const bool isLoggedIn = sdk().isLoggedIn();
    setIsLoggedIn(isLoggedIn);
    FacebookLoginButtonOnSettingsScreen->setText(isLoggedIn ? "Çıkış Yap" : "Giriş Yap");
    FacebookLoginButtonOnSettingsScreen->setInteractable(true);
    FacebookConnectButtonOnMainmenu->setVisible(!isLoggedIn);
}

void FacebookController::LoginButtonOnSettingsScreen()
{
    FacebookLoginButtonOnSettingsScreen->setInteractable(false);
    if (sdk().isLoggedIn()) {
        // The text has to be set before logging out, which writes the final caption itself.
        FacebookLoginButtonOnSettingsScreen->setText("Çıkış Yapılıyor...");
        LogOutToFacebook();
    } else {
        FacebookLoginButtonOnSettingsScreen->setText("Giriş Yapılıyor...");
        run(logIn());
        RemoteConfigController::SendFirebaseData("c_settings_facebook_login");
    }
}

Routine FacebookController::logIn()
{
    co_await sdk().logIn(perms);
    cloudSave().startSignIn();
    SetLoginButtonOnSettingsScreen();
}

void FacebookController::LogOutToFacebook()
{
    // Comes before the button update below, which would otherwise still read the player as logged
    // in.
    sdk().logOut();
    cloudSave().signOut();
    SetLoginButtonOnSettingsScreen();
    RemoteConfigController::SendFirebaseData("c_settings_facebook_logout");
}

void FacebookController::OpenFacebookPanel()
{
    // Opening twice would record the invite panel as the screen beneath itself, and closing could
    // then never lead back to the game.
    if (FacebookInvitePanel->isOpen())
        return;
    // Closing the watch panel first puts the screen under it back as the active one. That screen
    // is then remembered below, and not a panel that is already gone.
    if (gameManager().ActiveScreen == Screens::WatchPanel)
        shop().CloseVideoPanel();
    FreeCoinImageInWelcomeScreen->hide();
    showInviteOffer();
    showReward();
    currentScreen = std::exchange(gameManager().ActiveScreen, Screens::FacebookInvitePanel);
    openPopup(FacebookInvitePanel);
}

void FacebookController::CloseFacebookPanel()
{
    if (!FacebookInvitePanel->isOpen())
        return;
    // A level that has ended behind the panel has put its own screen there.
    if (gameManager().ActiveScreen == Screens::FacebookInvitePanel)
        gameManager().ActiveScreen = currentScreen;
    closePopup(FacebookInvitePanel);
}

void FacebookController::AppRequest()
{
    sound().PlayButtonClick();
    run(sdk().isLoggedIn() ? invite() : logInAndInvite());
}

Routine FacebookController::logInAndInvite()
{
    co_await sdk().logIn(perms);
    // A login that was cancelled or failed ends the attempt here, with no invite and no cloud
    // sign-in.
    if (!sdk().isLoggedIn())
        co_return;
    run(invite());
    cloudSave().startSignIn();
}

// A cancelled request brings the offer text back, and a completed one adds one unpaid invite and
// enables the collect button. After an error the panel stays as it is, and only the log tells of
// it.
Routine FacebookController::invite()
{
    auto request = sdk().sendAppRequest("Ücretsiz ve eğlenceli Duveru Oyunu", {"app_non_users"});
    RemoteConfigController::SendFirebaseData("ce_facebook_share_click");
    const SocialNetwork::AppRequestResult result = co_await std::move(request);

    Log::info("app request result : " + result.rawResult);
    if (result.isCancelled) {
        showInviteOffer();
    } else if (result.error.isEmpty()) {
        ++m_unpaidInvites;
        showReward();
        RemoteConfigController::SendFirebaseData("ce_facebook_share_done");
        InformText->show();
    }
}

void FacebookController::CollectInviteReward()
{
    // The count is emptied before anything is paid, so a second tap finds 0 and returns. With 3
    // invites at 50 coins, the first tap pays 150.
    const int invites = std::exchange(m_unpaidInvites, 0);
    if (invites == 0)
        return;
    sound().PlayButtonClick();
    // Comes after the count is emptied, so that the button goes back to its disabled state.
    showReward();
    shop().AnimateCoin(invites * tunables().coin_per_invite);
}

void FacebookController::showInviteOffer()
{
    InformText->setText(QString("Arkadaşlarını oyuna çağır, gönderdiğin her davet için %1 altın kazan!")
                            .arg(tunables().coin_per_invite));
    InformText->show();
    FacebookInviteButton->show();
}

void FacebookController::showReward()
{
    // With nothing to collect, the disabled button shows what a single invite would pay. At 50
    // coins it reads 50 for none or one, and 100 for two.
    CollectButton->setText(
        QString("TOPLA %1").arg(std::max(m_unpaidInvites, 1) * tunables().coin_per_invite));
    CollectButton->setInteractable(m_unpaidInvites > 0);
}

void FacebookController::SetFacebookShareIconAndText()
{
    FacebookShareButton->setEnabled(true);
    FacebookIconOnShareButton->show();
    FacebookTextOnShareButton->show();
    FacebookInfoTextOnShareButton->hide();
}
