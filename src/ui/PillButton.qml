import QtQuick
import Duveru.Ui

// The button with words on it: green for the main action, blue for the second.
ButtonNode {
    id: button

    property string icon
    property int textSize: Math.min(height * 0.44, 68)
    readonly property int lip: Math.round(height * 0.045) * 2

    implicitWidth: 440
    implicitHeight: 130
    color: Theme.green
    opacity: interactable ? 1 : 0.45

    Box {
        id: face
        y: button.pressed ? button.lip - 2 : 0
        width: button.width
        height: button.height - button.lip
        radius: height / 2
        lip: button.lip - y
        glossy: true
        color: button.color

        Picture {
            id: glyph
            x: (face.width - width - caption.contentWidth - (button.text ? 16 : 0)) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: button.icon ? height : 0
            height: face.height * 0.58
            name: button.icon
            readsAhead: true
        }
        Caption {
            id: caption
            x: face.height * 0.25 + (button.icon ? glyph.width + 16 : 0)
            width: face.width - x - face.height * 0.25
            height: face.height
            text: button.text
            color: button.textColor
            font.pixelSize: button.textSize
            fontSizeMode: Text.HorizontalFit
        }
    }
}
