import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Core
import Duveru.Progression

// The level map. Its cards and buttons are made from the level catalogue.
Node {
    id: screen

    readonly property alias panel: area
    // The strip below the list of cities, whose middle the passport button takes.
    readonly property alias footer: footer

    signal backClicked
    signal passportClicked

    objectName: "levelMap"
    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#22245c" }
            GradientStop { position: 0.6; color: "#453a80" }
            GradientStop { position: 1; color: "#7b4a8f" }
        }
    }
    SectionPicture { id: sectionPicture; objectName: "sectionPicture"; anchors.fill: parent; visible: section.visible }

    SafeArea {
        id: area
        objectName: "levelpanel"

        Node {
            id: cities
            objectName: "MainLevel"
            anchors { fill: parent; topMargin: Theme.topBarHeight + 10 }

            ScrollArea {
                id: list
                objectName: "cityList"
                anchors { fill: parent; bottomMargin: 168 }
                contentHeight: cards.height - 24
                onContentYChanged: map.refreshCards()
                onHeightChanged: map.refreshCards()

                Item { id: cards; y: 24; width: list.width }
            }
            Rectangle { width: parent.width; height: 2; color: "#30ffffff" }
            Rectangle { y: list.height; width: parent.width; height: 2; color: "#30ffffff" }
            Item { id: footer; x: 32; y: list.height + 26; width: parent.width - 64; height: Theme.touchSize }
            PillButton {
                objectName: "passport"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
                width: 460
                height: 120
                color: Theme.blue
                icon: "passport"
                text: "PASAPORT"
                textSize: 46
                onClicked: screen.passportClicked()
            }
        }
        Node {
            id: section
            objectName: "SubLevel"
            anchors { fill: parent; topMargin: Theme.topBarHeight }

            Grid {
                id: puzzles
                anchors { centerIn: parent; verticalCenterOffset: -90 }
                columns: 3
                columnSpacing: 52
                rowSpacing: 120
            }
        }

        RoundButton { objectName: "back"; x: 32; y: 32; icon: "back"; onClicked: screen.backClicked() }
        Box {
            x: 292
            y: 46
            width: 450
            height: 88
            radius: 44
            color: section.visible ? Theme.glass : "transparent"

            Label {
                id: header
                objectName: "header"
                anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                size: 46
                color: "white"
            }
        }
    }

    LevelMap {
        id: map
        mainMenuPanel: screen
        headerText: header
        mainLevel: cities
        scrollRect: list
        mainLevelContent: cards
        cityCard: Component { CityEntry {} }
        cardPitch: 924
        subLevel: section
        gridLayoutBG: sectionPicture
        gridLayout: puzzles
        puzzleButton: Component { PuzzleDisc {} }
    }
}
