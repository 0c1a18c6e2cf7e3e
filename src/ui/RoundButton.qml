import QtQuick
import Duveru.Ui

// A drawn icon on a disc of dark glass. `color` tints the icon.
ButtonNode {
    id: button

    property string icon
    property real iconShare: 0.6
    property color discColor: Theme.glass
    property color rimColor: Theme.glassRim

    implicitWidth: Theme.touchSize
    implicitHeight: width
    opacity: interactable ? 1 : Theme.greyedOut

    Box {
        anchors.fill: parent
        scale: button.pressed ? 0.9 : 1
        radius: width / 2
        color: button.discColor
        rim: 3
        rimColor: button.rimColor

        Picture {
            anchors.centerIn: parent
            width: Math.round(button.width * button.iconShare / 4) * 4
            height: width
            name: button.icon
            color: button.color
            readsAhead: true
        }
    }
}
