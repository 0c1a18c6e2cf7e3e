import QtQuick
import Duveru.Engine
import Duveru.Ui

// Every pop-up: a paper card with a title ribbon and a close button. Children go onto the card.
PopupNode {
    id: popup

    default property alias content: contentArea.data
    property alias title: titleLabel.text
    readonly property alias heading: titleLabel
    property color ribbonColor: Theme.coral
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
        Box {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: titleLabel.text !== ""
            width: Math.min(popup.cardWidth - 220, Math.max(440, titleLabel.implicitWidth + 120))
            height: 120
            radius: 60
            lip: 10
            color: popup.ribbonColor

            Label {
                id: titleLabel
                anchors { fill: parent; leftMargin: 40; rightMargin: 40 }
                size: Theme.titleText
                color: "white"
            }
        }
        RoundButton {
            objectName: "close"
            visible: popup.closable
            x: parent.width - width + 24
            y: -30
            icon: "close"
            iconShare: 0.45
            discColor: Theme.ink
            rimColor: Theme.paper
            onClicked: popup.closeClicked()
        }
    }
}
