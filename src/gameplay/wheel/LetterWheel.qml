pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Gameplay

// The wheel, with the bubble above it that spells the trace.
Node {
    id: wheel

    readonly property alias controller: letterController
    readonly property alias letters: ring
    readonly property alias plate: disc
    readonly property alias bubble: bubble

    objectName: "wheel"
    width: 660
    height: width

    Box { id: disc; anchors.fill: parent; scale: 0; radius: width / 2; color: "#ebffffff" }
    Line { id: line; thickness: 26; opacity: 0.9 }
    RadialLayout { id: ring; objectName: "LetterContainer"; anchors { fill: parent; margins: 22 } scale: 0 }

    TextNode {
        id: bubble
        objectName: "bubble"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 34 }
        width: word.implicitWidth + 84
        height: 96

        Box { anchors.fill: parent; radius: 48; color: bubble.color }
        Caption {
            id: word
            anchors { centerIn: parent; horizontalCenterOffset: 3 }
            text: bubble.text
            color: "white"
            font { pixelSize: 62; letterSpacing: 6 }
        }
    }

    TraceManager { lineRenderer: line; collectedText: bubble }
    UILetterController {
        id: letterController
        radialLayout: ring
        letterButtonPrefab: Component {
            LetterButtonController {
                id: button
                color: "transparent"
                textColor: Theme.ink

                Box { anchors.fill: parent; radius: width / 2; color: button.color }
                Caption { anchors.fill: parent; text: button.text; color: button.textColor; font.pixelSize: button.width * 0.7 }
            }
        }
    }
}
