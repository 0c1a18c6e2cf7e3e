import QtQuick
import Duveru.Ui

// The coin balance, which is also the way into the shop.
ButtonNode {
    id: counter

    property bool showsPlus: true
    // Where flying coins land.
    readonly property alias coin: coinPicture

    implicitWidth: 290
    implicitHeight: Theme.touchSize
    opacity: interactable ? 1 : Theme.greyedOut

    Box {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 88
        scale: counter.pressed ? 0.95 : 1
        radius: height / 2
        color: Theme.glass

        Picture {
            id: coinPicture
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            name: "coin"
        }
        Caption {
            anchors { fill: parent; leftMargin: 84; rightMargin: counter.showsPlus ? 72 : 24 }
            text: counter.text
            color: counter.textColor
            fontSizeMode: Text.HorizontalFit
        }
        Box {
            visible: counter.showsPlus
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 56
            height: 56
            radius: 28
            color: Theme.green

            Picture { anchors.centerIn: parent; width: 40; height: 40; name: "plus" }
        }
    }
}
