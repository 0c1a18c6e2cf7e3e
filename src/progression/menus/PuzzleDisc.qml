pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Progression

// A puzzle of a section, as a small letter wheel with its number below.
PuzzleButton {
    id: button

    width: 280
    height: width
    color: Theme.paper
    textColor: Theme.ink
    lastPuzzleBg: Theme.green
    lockImage: lock
    radialLayout: letters
    letterPrefab: Component {
        Label { objectName: "letter"; size: 60; color: button.textColor }
    }
    onClicked: OpenPuzzle()

    Node {
        anchors.fill: parent
        scale: button.pressed ? 0.94 : 1

        Box {
            anchors.fill: parent
            radius: width / 2
            lip: lock.visible ? 0 : 10
            color: lock.visible ? Theme.glass : button.color
            rim: lock.visible ? 3 : 0
            rimColor: Theme.glassRim
        }
        RadialLayout { id: letters; anchors.fill: parent }
        Box {
            id: lock
            objectName: "lockImage"
            anchors.centerIn: parent
            width: 140
            height: width
            radius: width / 2

            Picture { objectName: "Lock"; anchors.centerIn: parent; width: 92; height: 92; name: "lock" }
        }
        Box {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -8 }
            width: button.solved ? 136 : 92
            height: 64
            radius: 32
            color: Theme.ink
            rim: 3
            rimColor: Theme.glassRim

            Caption { width: 92; height: parent.height; text: button.text; color: "white" }
            Picture { x: 76; y: 8; width: 48; height: 48; visible: button.solved; name: "badge_done" }
        }
    }
}
