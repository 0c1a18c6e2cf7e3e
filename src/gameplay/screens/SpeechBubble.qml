import QtQuick
import Duveru.Ui

// A few words to the player, on paper.
TextNode {
    id: bubble

    property int format: Text.PlainText

    width: 760
    height: caption.implicitHeight + 64

    Box { anchors.fill: parent; radius: 44; lip: 8; color: Theme.paper }
    Caption {
        id: caption
        anchors.centerIn: parent
        width: parent.width - 72
        text: bubble.text
        textFormat: bubble.format
        wrapMode: Text.Wrap
    }
}
