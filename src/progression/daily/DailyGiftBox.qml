import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Progression

// Drawn large, since the box that is picked grows.
GiftBoxNode {
    id: box

    // Which of the gift pictures it wears.
    required property int wrapping
    // A unit of those pictures.
    readonly property real unit: width / 128

    anchors.centerIn: parent
    width: 512
    height: width
    scale: 0.5
    lid: hinge

    Picture { anchors.fill: parent; name: "gift_box_" + box.wrapping }
    Node {
        id: hinge
        objectName: "kapak"
        x: 16 * box.unit
        y: 58 * box.unit

        Picture { x: -hinge.x; y: -hinge.y; width: box.width; height: width; name: "gift_lid_" + box.wrapping }
    }
}
