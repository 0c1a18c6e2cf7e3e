import QtQuick
import Duveru.Ui

// A small count or mark on the corner of a button.
Box {
    id: badge

    property alias text: caption.text
    readonly property alias label: caption

    width: Math.max(height, caption.implicitWidth + 20)
    height: 52
    radius: height / 2
    color: Theme.coral

    Label {
        id: caption
        anchors.centerIn: parent
        size: 30
        color: "white"
    }
}
