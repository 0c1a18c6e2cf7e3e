#pragma once

#include "core/services/singletons.h"
#include "ui/button_node.h"
#include "ui/popup_node.h"

enum class Screens;

/// The social login with its two buttons, and the panel that invites friends.
class FacebookController : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PopupNode, invitePanel, FacebookInvitePanel)
    SCENE_REF(TextNode, informText, InformText)
    SCENE_REF(ButtonNode, inviteButton, FacebookInviteButton)
    SCENE_REF(ButtonNode, collectButton, CollectButton)
    SCENE_REF(ButtonNode, shareButton, FacebookShareButton)
    SCENE_REF(Node, shareIcon, FacebookIconOnShareButton)
    SCENE_REF(Node, shareText, FacebookTextOnShareButton)
    SCENE_REF(Node, shareInfoText, FacebookInfoTextOnShareButton)
    SCENE_REF(ButtonNode, loginButton, FacebookLoginButtonOnSettingsScreen)
    SCENE_REF(Node, freeCoinImage, FreeCoinImageInWelcomeScreen)
    SCENE_REF(ButtonNode, connectButton, FacebookConnectButtonOnMainmenu)

public:
    /// As the social network last reported, for the settings button's icon.
    VIEW_STATE(bool, isLoggedIn, setIsLoggedIn, false)

    /// The one that woke last.
    static inline QPointer<FacebookController> instance;
    static inline const QStringList perms = {"email", "public_profile"};

    /// Brings the login button and the connect button in step with the login state.
    void SetLoginButtonOnSettingsScreen();
    /// Logs in or out, of the cloud save too.
    Q_INVOKABLE void LoginButtonOnSettingsScreen();

    Q_INVOKABLE void OpenFacebookPanel();
    Q_INVOKABLE void CloseFacebookPanel();
    /// Invites friends, after a login if need be.
    Q_INVOKABLE void AppRequest();
    /// Pays once for each invite that has been sent.
    Q_INVOKABLE void CollectInviteReward();
    void SetFacebookShareIconAndText();

protected:
    void wake() override { instance = this; }
    void start() override { run(startSdk()); }

private:
    Routine startSdk();
    Routine logIn();
    void LogOutToFacebook();
    Routine logInAndInvite();
    Routine invite();
    void showInviteOffer();
    void showReward();

    Screens currentScreen{};
    int m_unpaidInvites = 0;
};
