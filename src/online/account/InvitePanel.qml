import QtQuick
import Duveru.Ui
import Duveru.Online

Popup {
    id: popup

    property alias loginButton: facebook.loginButton
    property alias connectButton: facebook.connectButton
    property alias freeCoinImage: facebook.freeCoinImage
    readonly property alias controller: facebook

    signal shareClicked

    objectName: "invitePanel"
    title: "DAVET ET"
    contentHeight: 900
    onCloseClicked: facebook.CloseFacebookPanel()

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 40

        IconDisc { icon: "friends" }
        Picture { y: 70; width: 80; height: 80; name: "forward"; color: Theme.groove }
        Picture { width: 220; height: 220; name: "coin_pack_2" }
    }
    Label { id: inform; objectName: "inform"; y: 240; width: parent.width; height: 130; wraps: true }
    PillButton {
        id: invite
        objectName: "invite"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 396
        width: 560
        height: 140
        color: Theme.blue
        icon: "friends"
        text: "DAVET ET"
        onClicked: facebook.AppRequest()
    }
    PillButton {
        id: collect
        objectName: "collect"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 562
        width: 560
        height: 140
        icon: "coin"
        onClicked: facebook.CollectInviteReward()
    }
    ButtonNode {
        id: share
        objectName: "share"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 150
        onClicked: popup.shareClicked()

        Box { anchors.fill: parent; radius: 44; color: share.pressed ? Theme.groove : Theme.card }
        Picture { id: shareIcon; x: 40; y: 37; width: 76; height: 76; name: "share"; color: Theme.blue }
        Label { id: shareText; x: 150; y: 22; text: "Oyunu paylaş" }
        Label {
            id: shareInfo
            x: 150
            y: 80
            size: Theme.smallText
            color: Theme.softInk
            text: "Bağlantıyı dilediğin kişiye gönder"
        }
        Picture { x: parent.width - 90; y: 49; width: 52; height: 52; name: "forward"; color: Theme.softInk }
    }

    FacebookController {
        id: facebook
        invitePanel: popup
        informText: inform
        inviteButton: invite
        collectButton: collect
        shareButton: share
        shareIcon: shareIcon
        shareText: shareText
        shareInfoText: shareInfo
    }
}
