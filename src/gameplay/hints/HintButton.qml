import QtQuick
import Duveru.Ui
import Duveru.Gameplay

HintButtonNode {
    id: button

    property alias icon: face.icon

    width: Theme.touchSize
    height: width
    scale: 0

    RoundButton {
        id: face
        enabled: false
        iconShare: 0.7
        color: button.color
        pressed: button.pressed
        interactable: button.interactable
    }
    Picture {
        objectName: "Lock"
        visible: button.look === HintButtonNode.Locked
        x: 62
        y: 62
        width: 64
        height: 64
        name: "padlock"
    }
    Badge {
        objectName: "RedCircle"
        visible: button.look === HintButtonNode.Free
        x: button.width + 16 - width
        y: -14
        text: button.text
    }
    Box {
        objectName: "price"
        visible: button.look === HintButtonNode.Priced
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.height - 14
        width: cost.implicitWidth + 62
        height: 44
        radius: 22

        Picture { x: 4; y: 4; width: 36; height: 36; name: "coin"; readsAhead: true }
        Caption { id: cost; x: 46; height: parent.height; text: button.text; font.pixelSize: 30 }
    }
}
