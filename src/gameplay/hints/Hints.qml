import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Gameplay

// The three hints' controllers, with what they show above the level: warnings, hands and the cell selection.
Item {
    id: hints

    required property HintButtonNode randomButton
    required property HintButtonNode pickUpButton
    required property HintButtonNode multiButton
    required property real wheelTop

    component Warning: SpeechBubble {
        property Item button

        x: button.x - width - 28
        y: button.y + (button.height - height) / 2
        width: 700
        transformOrigin: Item.Right
        scale: 0
        visible: false
        format: Text.StyledText
    }

    anchors.fill: parent

    Node {
        id: selection
        objectName: "pickUpSelection"
        anchors.fill: parent
        visible: false

        SpeechBubble {
            id: prompt
            anchors.horizontalCenter: parent.horizontalCenter
            y: hints.wheelTop + 130
            width: 600
            text: "Açmak istediğin kutuya dokun!"
        }
        PillButton {
            id: cancel
            objectName: "close"
            anchors { horizontalCenter: parent.horizontalCenter; top: prompt.bottom; topMargin: 56 }
            width: 380
            color: Theme.blue
            text: "VAZGEÇ"
            onClicked: pickUp.ClosePickUpBooster()
        }
    }
    Warning { id: pickUpWarning; objectName: "pickUpWarning"; button: hints.pickUpButton }
    Warning { id: multiWarning; objectName: "multiWarning"; button: hints.multiButton }
    Hand { id: pickUpHand; objectName: "pickUpHand" }
    Hand { id: multiHand; objectName: "multiHand" }

    RandomHintController { id: random; button: hints.randomButton }
    MultiHintController { id: multi; button: hints.multiButton; warningPanel: multiWarning; pointer: multiHand }
    PickUpHintController {
        id: pickUp
        button: hints.pickUpButton
        warningPanel: pickUpWarning
        pointer: pickUpHand
        pickUpBoosterpanel: selection
        closeButton: cancel
    }

    Connections {
        target: hints.randomButton
        function onClicked() { random.OnClickRandomHintButton() }
    }
    Connections {
        target: hints.pickUpButton
        function onClicked() { pickUp.OnClickPickUpHintButton() }
    }
    Connections {
        target: hints.multiButton
        function onClicked() { multi.OnClickMultiHintButton() }
    }
}
