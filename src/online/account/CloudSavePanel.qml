import QtQuick
import Duveru.Ui
import Duveru.Online

// Offers to connect, or tells which way the progress went.
Popup {
    id: popup

    readonly property alias controller: cloud

    function offerToConnect() {
        cloud.OpenFacebookSavePanel(FirebaseDatabaseController.OfferToConnect)
    }

    objectName: "cloudPanel"
    title: "BULUT KAYDI"
    contentHeight: 780
    onCloseClicked: cloud.CloseFacebookSavePanel()

    IconDisc {
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "cloud"

        Picture { x: 150; y: 140; width: 88; height: 88; visible: !offer.visible; name: "badge_done" }
    }
    // Dark, so that the level's name reads in its orange.
    Box {
        y: 262
        width: parent.width
        height: 330
        radius: 44
        color: Theme.ink

        Caption {
            anchors { fill: parent; margins: 36 }
            visible: offer.visible
            color: "white"
            wrapMode: Text.Wrap
            text: "Hesabına bağlan, seviyen ve puanın güvende olsun. "
                  + "Başka bir cihazda da kaldığın yerden devam et!"
        }
        Label {
            id: info
            objectName: "info"
            anchors { fill: parent; margins: 36 }
            visible: !offer.visible
            color: "white"
            size: 40
            wraps: true
            format: Text.StyledText
        }
    }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 560
        height: 140

        PillButton {
            id: offer
            objectName: "connect"
            anchors.fill: parent
            color: Theme.blue
            icon: "login"
            text: "BAĞLAN"
            onClicked: cloud.Connect()
        }
        PillButton {
            id: goOn
            objectName: "goToLevel"
            anchors.fill: parent
            text: "DEVAM ET"
            onClicked: cloud.GoLevelButton()
        }
        PillButton {
            id: ok
            objectName: "ok"
            anchors.fill: parent
            text: "TAMAM"
            onClicked: cloud.CloseFacebookSavePanel()
        }
    }

    FirebaseDatabaseController {
        id: cloud
        panel: popup
        connectPanel: offer
        updatePanelFromCloud: goOn
        updatePanelFromLocal: ok
        updateInfoText: info
        connectButton: offer
    }
}
