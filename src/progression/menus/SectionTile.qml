import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Core
import Duveru.Progression

// A section on its city's card: a postcard once it is open, and an empty place with a lock before.
MainMenuButton {
    id: tile

    // Whether it lies on a picture, not on paper.
    property bool isOnPoster: false
    readonly property int corner: 32

    objectName: puzzleLevelName
    width: 296
    height: 312
    bgImage: postcard
    lockImage: lock
    percentageText: percentage
    onClicked: HandleClick()

    Node {
        anchors.fill: parent
        scale: tile.pressed ? 0.95 : 1

        Box {
            anchors.fill: parent
            visible: !postcard.visible
            radius: tile.corner
            color: tile.isOnPoster ? "#38161d45" : Theme.card
            rim: 3
            rimColor: tile.isOnPoster ? Theme.glassRim : Theme.groove
        }
        Picture {
            id: lock
            objectName: "lockImage"
            anchors { centerIn: parent; verticalCenterOffset: -28 }
            width: tile.isOnPoster ? 84 : 124
            height: width
            name: tile.isOnPoster ? "lock" : "padlock"
        }
        Box {
            id: postcard
            objectName: "bgImage"
            anchors { fill: parent; bottomMargin: lip }
            visible: false
            radius: tile.corner
            lip: 8
            color: tile.color

            SectionPicture {
                objectName: "thumbnail"
                anchors { fill: parent; margins: 6; bottomMargin: 62 }
                section: postcard.visible ? tile.puzzleLevelName : ""
                radius: tile.corner - 6
                focusHeight: 0.46
            }
            Picture {
                objectName: "done"
                anchors { right: parent.right; top: parent.top; margins: -8 }
                visible: tile.per === 1
                width: 68
                height: 68
                name: "badge_done"
            }
        }
        Caption {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
            height: 60
            text: tile.text
            color: postcard.visible || tile.isOnPoster ? "white" : Theme.softInk
            font.pixelSize: Theme.smallText
            fontSizeMode: Text.HorizontalFit
            style: tile.isOnPoster ? Text.Raised : Text.Normal
            styleColor: Theme.night
        }
        TextNode {
            id: percentage
            objectName: "percentage"
            anchors { right: parent.right; top: parent.top; margins: -10 }
            width: 136
            height: 72
            visible: false
            scale: 0

            Box { anchors.fill: parent; radius: 36; color: Theme.gold; rim: 5 }
            Caption { anchors.fill: parent; text: percentage.text; font.pixelSize: 38 }
        }
    }
}
