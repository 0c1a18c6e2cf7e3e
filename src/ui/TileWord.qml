pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Engine
import Duveru.Ui

// A row of letter tiles.
Node {
    id: row

    property string word
    property real tileSize: 112
    property color letterColor: "white"
    // How far the tiles lean, in turn to either side.
    property real tilt: 0

    width: word.length * (tileSize + 8) - 8
    height: tileSize
    color: Theme.coral

    Repeater {
        model: row.word.length

        LetterTile {
            required property int index

            x: index * (row.tileSize + 8)
            width: row.tileSize
            angle: index % 2 ? -row.tilt : row.tilt
            letter: row.word.charAt(index)
            color: row.color
            letterColor: row.letterColor
        }
    }
}
