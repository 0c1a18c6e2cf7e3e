import QtQuick
import Duveru.Ui

// A letter on a toy block, for logos and illustrations.
Box {
    id: tile

    property string letter
    property color letterColor: "white"

    width: 112
    height: width
    radius: width * 0.19
    lip: Math.round(width * 0.06)
    color: Theme.coral

    Caption {
        anchors.fill: parent
        text: tile.letter
        color: tile.letterColor
        font.pixelSize: tile.width * 0.66
    }
}
