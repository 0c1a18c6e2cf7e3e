import QtQuick
import Duveru.Ui

// Starts a video for coins. While it waits for one it says so, and that must stay readable.
PillButton {
    property color readyColor: Theme.green

    objectName: "watch"
    anchors.fill: parent
    textSize: 42
    opacity: 1
    color: interactable ? readyColor : Theme.softInk
}
