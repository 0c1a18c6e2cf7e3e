import QtQuick
import Duveru.Ui
import Duveru.Progression

// One of the five places of a page. It names its city faintly until the stamp is there.
CityStamp {
    id: stamp

    property int place
    // Empty for a city that has no drawn stamp, which gets a plain one.
    property string file
    // The centre on the page, and the slant.
    readonly property var pose: [[245, 270, 6], [645, 268, -5], [445, 602, 2], [245, 935, -6], [645, 932, 5]][place]

    x: pose[0] - width / 2
    y: pose[1] - height / 2
    width: 356
    height: width
    imprint: ink

    Box {
        anchors.centerIn: parent
        visible: !ink.visible || stamp.file === ""
        width: 290
        height: width
        radius: width / 2
        color: "transparent"
        rim: ink.visible ? 10 : 4
        rimColor: ink.visible ? Theme.coral : Theme.groove

        Caption {
            anchors { fill: parent; margins: 20 }
            text: stamp.text
            color: ink.visible ? Theme.coral : "#a8966f"
            font.pixelSize: 34
            wrapMode: Text.Wrap
        }
    }
    TextNode {
        id: ink
        objectName: "imprint"
        anchors.fill: parent
        visible: scale > 0
        scale: 0
        angle: stamp.pose[2]

        Picture { anchors.fill: parent; file: stamp.file }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: stamp.height * 0.78 - height / 2
            // Some cities space their dates wider than a stamp is.
            text: ink.text.replace(/ +/g, " ")
            font.pixelSize: 28
        }
    }
}
