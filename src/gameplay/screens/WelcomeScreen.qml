import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Gameplay

// Stands on the picture of the section that the player has reached.
Node {
    id: screen

    default property alias content: area.data
    readonly property alias panel: area
    readonly property alias scoreText: score
    readonly property alias playButton: play
    readonly property alias inviteButton: invite
    readonly property alias dailyBlock: introduction
    readonly property alias freeCoinImage: freeCoin
    readonly property alias connectButton: connect
    readonly property alias leaderboardButton: leaderboard
    // Where the daily features put their buttons.
    readonly property alias dailyPuzzlePlace: dailyPuzzle
    readonly property alias dailyTasksPlace: dailyTasks

    signal playClicked
    signal mapClicked
    signal passportClicked
    signal leaderboardClicked
    signal inviteClicked
    signal connectClicked

    objectName: "welcome"
    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#b01b1d55" }
            GradientStop { position: 0.3; color: "#501b1d55" }
            GradientStop { position: 0.5; color: "#001b1d55" }
            GradientStop { position: 0.64; color: "#001b1d55" }
            GradientStop { position: 1; color: "#d014163a" }
        }
    }

    SafeArea {
        id: area
        objectName: "welcomepanel"

        TextNode {
            id: score
            objectName: "score"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 660
            width: Math.max(260, points.implicitWidth + 150)
            height: 76
            scale: 0

            Box { anchors.fill: parent; radius: 38; color: Theme.glass }
            Picture { x: 16; y: 10; width: 56; height: 56; name: "star" }
            Caption {
                id: points
                anchors { fill: parent; leftMargin: 60 }
                text: score.text
                color: "white"
            }
        }
        PillButton {
            id: play
            objectName: "play"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 380 }
            width: 560
            height: 164
            scale: 0
            text: "OYNA"
            onClicked: screen.playClicked()
        }
        Item { id: dailyTasks; x: 44; anchors.verticalCenter: play.verticalCenter; width: 152; height: 152 }
        MenuButton {
            id: invite
            objectName: "invite"
            x: area.width - width - 44
            anchors.verticalCenter: play.verticalCenter
            scale: 0
            icon: "friends"
            text: "Davet et"
            onClicked: screen.inviteClicked()

            Picture { id: freeCoin; objectName: "freeCoin"; x: 104; y: -10; width: 60; height: 60; name: "coin" }
            AnimationJump { target: freeCoin; active: freeCoin.visible }
        }
        RoundButton {
            id: connect
            objectName: "connect"
            x: 168
            y: 32
            icon: "cloud"
            onClicked: screen.connectClicked()
        }
        Row {
            id: menu
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 124 }
            spacing: 76

            Item { width: dailyPuzzle.width; height: dailyPuzzle.height }
            MenuButton { objectName: "map"; icon: "map"; text: "Şehirler"; onClicked: screen.mapClicked() }
            MenuButton { objectName: "passport"; icon: "passport"; text: "Pasaport"; onClicked: screen.passportClicked() }
            MenuButton {
                id: leaderboard
                objectName: "leaderboard"
                icon: "trophy"
                text: "Sıralama"
                onClicked: screen.leaderboardClicked()
            }
        }
    }

    DailyIntroduction { id: introduction; button: dailyPuzzle }
    // The first of the menu's row, but in front of the introduction.
    Item { id: dailyPuzzle; x: area.x + menu.x; y: area.y + menu.y; width: 170; height: 152 }
}
