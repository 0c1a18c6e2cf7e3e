import QtQuick
import Duveru.Online

// What the player's accounts bring to the scene: login and invites, cloud save, rating, leaderboard and
// attribution.
Item {
    // The settings panel's login button, and the welcome screen's connect button and invite coin.
    property alias loginButton: invite.loginButton
    property alias connectButton: invite.connectButton
    property alias freeCoinImage: invite.freeCoinImage

    readonly property alias facebook: invite.controller
    readonly property alias rate: rating.controller
    readonly property alias cloudPanel: cloud

    anchors.fill: parent

    LeaderBoardManager { dontDestroyOnLoad: true }
    AdjustEventManager {}

    InvitePanel { id: invite; onShareClicked: rating.controller.shareMessage() }
    RatePanel { id: rating }
    CloudSavePanel { id: cloud }
}
