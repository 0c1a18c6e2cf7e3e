import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Gameplay

// The postcard at the end of a level, with the way on and the section's reward.
Node {
    id: panel

    readonly property alias controller: levelEnd
    // Where the promotion of another game goes.
    readonly property alias promotionPlace: promotion

    signal nextClicked
    signal dictionaryClicked

    objectName: "finishPanel"
    anchors.fill: parent
    visible: false

    Node {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 860
        height: 440

        Box { anchors.fill: parent; radius: 56; lip: 12; color: Theme.paper }
        Box { anchors { fill: parent; margins: 22 } radius: 38; rim: 4; rimColor: Theme.card; color: "transparent" }
        Label { id: city; objectName: "city"; x: 60; y: 92; width: 740; size: 44; color: Theme.softInk }
        Label { id: level; objectName: "level"; x: 60; y: city.visible ? 150 : 116; width: 740; height: 110; size: 80 }
        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 286
            width: 400
            height: 100
            radius: 50
            color: Theme.card

            Picture { x: 18; y: 12; width: 76; height: 76; name: "star" }
            Label { id: score; objectName: "score"; anchors { fill: parent; leftMargin: 90; rightMargin: 30 } size: 58 }
        }
        Sparkles { anchors.fill: parent; places: [[0.02, 0.1], [0.12, 0.86], [0.2, 0.3], [0.86, 0.72], [0.97, 0.14]] }
    }
    Ribbon {
        id: episode
        anchors { horizontalCenter: card.horizontalCenter; verticalCenter: card.top }
        width: 560
        text: "TEBRİKLER!"
    }
    Ribbon {
        id: banner
        objectName: "sectionBanner"
        anchors { horizontalCenter: card.horizontalCenter; verticalCenter: card.top }
        width: 1000
    }

    Node {
        id: promotion
        anchors { top: card.bottom; bottom: next.top; left: card.left; right: card.right; topMargin: 48; bottomMargin: 60 }
    }

    PillButton {
        id: next
        objectName: "next"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 260 }
        width: 560
        height: 156
        text: "DEVAM"
        onClicked: panel.nextClicked()
    }
    PillButton {
        id: dictionary
        objectName: "dictionary"
        anchors { horizontalCenter: parent.horizontalCenter; top: next.bottom; topMargin: 48 }
        width: 400
        height: 116
        color: Theme.blue
        icon: "book"
        text: "SÖZLÜK"
        onClicked: panel.dictionaryClicked()
    }
    PillButton {
        id: collect
        objectName: "collect"
        anchors.fill: next
        icon: "coin"
        onClicked: levelEnd.OnCityFinishCollectButtonClicked()
    }
    PillButton {
        id: collectDouble
        objectName: "collectDouble"
        anchors { horizontalCenter: parent.horizontalCenter; top: next.bottom; topMargin: 40 }
        width: 560
        height: 140
        color: Theme.blue
        icon: "video"
        onClicked: levelEnd.OnCityFinishWatch2XButtonClicked()
    }

    LevelEnd {
        id: levelEnd
        finishLevelPanel: panel
        cityText: city
        levelText: level
        episodeText: episode
        scoreText: score
        crossPromoEnd: promotion
        nextButton: next
        dictionarybutton: dictionary
        cityFinishInfoPanel: banner
        cityFinishCollectButton: collect
        cityFinishWatch2XButton: collectDouble
    }
}
