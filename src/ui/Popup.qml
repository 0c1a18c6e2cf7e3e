import QtQuick
import Duveru.Engine
import Duveru.Ui

// Every pop-up: a paper card with a title ribbon and a close button. Children go onto the card.
PopupNode {
    id: popup

    default property alias content: contentArea.data
    property alias title: ribbon.text
    readonly property alias heading: ribbon
    property bool closable: true
    property real cardWidth: 940
    // The room for the children; the card is larger by its margins.
    property real contentHeight: 600

    signal closeClicked

    anchors.fill: parent
    bg: body

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: popup.backdropAlpha * 1.4 }

    Node {
        id: body
        objectName: "BG"
        anchors.centerIn: parent
        width: popup.cardWidth
        height: popup.contentHeight + contentArea.anchors.topMargin + contentArea.anchors.bottomMargin

        Box { anchors.fill: parent; radius: 64; lip: 12; color: Theme.paper }
        Item {
            id: contentArea
            anchors { fill: parent; margins: 48; topMargin: 110; bottomMargin: 48 }
        }
        Ribbon {
            id: ribbon
            objectName: "title"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: text !== ""
            width: Math.min(popup.cardWidth - 220, implicitWidth)
        }
        CloseButton { visible: popup.closable; onClicked: popup.closeClicked() }
    }
}
