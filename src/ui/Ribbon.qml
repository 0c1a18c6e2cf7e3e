import QtQuick
import Duveru.Ui

// A heading on a coloured band.
TextNode {
    id: ribbon

    property int size: Theme.titleText

    implicitWidth: Math.max(440, measure.advanceWidth + 120)
    implicitHeight: 120
    color: Theme.coral

    Box { anchors.fill: parent; radius: height / 2; lip: 10; color: ribbon.color }
    Caption {
        id: caption
        anchors { fill: parent; leftMargin: 40; rightMargin: 40 }
        text: ribbon.text
        color: "white"
        font.pixelSize: ribbon.size
        fontSizeMode: Text.HorizontalFit
    }
    TextMetrics { id: measure; text: ribbon.text; font: caption.font }
}
