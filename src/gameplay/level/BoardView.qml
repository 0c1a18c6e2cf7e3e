pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Gameplay

Item {
    readonly property alias board: board

    Node { id: grid; objectName: "board"; anchors.fill: parent }
    Item { id: shelf; visible: false }

    Board {
        id: board
        glg: grid
        darkCellcolor: "#f0262a54"
        coinImage: Component {
            Picture { objectName: "coin"; anchors.centerIn: parent; z: 1; width: parent ? parent.width * 0.62 : 0; height: width; name: "coin" }
        }
        pool: BoardObjectPool {
            shelf: shelf
            defautlColor: "#f5ffffff"
            prefab: Component {
                GridCellController {
                    id: cell

                    Box {
                        anchors { fill: parent; margins: cell.width * 0.03 }
                        radius: width * 0.16
                        lip: width * 0.045
                        color: cell.color
                    }
                    Caption {
                        anchors.fill: parent
                        visible: cell.isLetterShown
                        text: visible ? cell.letter : ""
                        color: cell.letterColor
                        // In steps, since Qt keeps the glyphs of every size that it has drawn.
                        font.pixelSize: 8 * Math.max(Math.round(cell.width * 0.62 / 8), 1)
                    }
                }
            }
        }
    }
}
