import QtQuick
import Duveru.Ui
import Duveru.Monetisation

// The panel for states with a privacy law of their own, with the consent step that opens it.
Popup {
    id: popup

    objectName: "doNotSellPanel"
    closable: false
    contentHeight: rows.height

    ZeltoGdprManager { customGdpr: controller }
    CustomGdpr {
        id: controller
        panel: popup
        headerText: popup.heading
        descriptionText: description
        consentText: switchLabel
        acceptButton: accept
    }
    CustomGdprTermsAndPrivacyTMP { id: links }
    CustomGdprSwitchToggle {
        toggle: toggle
        handle: knob
        backgroundImage: track
        activeColor: Theme.green
        idleColor: Theme.groove
    }

    Column {
        id: rows
        width: parent.width
        spacing: 48

        TextNode {
            id: description
            width: rows.width
            height: paragraph.implicitHeight

            Caption {
                id: paragraph
                objectName: "description"
                width: parent.width
                text: description.text
                textFormat: Text.StyledText
                linkColor: "#E54C5D"
                lineHeight: 1.2
                wrapMode: Text.Wrap
                onLinkActivated: link => links.openLink(link)
            }
        }
        ButtonNode {
            id: toggle
            objectName: "switch"
            width: rows.width
            height: Math.max(switchLabel.implicitHeight, track.height) + 64

            Box { anchors.fill: parent; radius: 40; color: Theme.card }
            Label {
                id: switchLabel
                objectName: "label"
                anchors { left: parent.left; right: track.left; margins: 36; verticalCenter: parent.verticalCenter }
                size: 36
                wraps: true
                alignment: Text.AlignLeft
            }
            Box {
                id: track
                anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                width: 164
                height: 92
                radius: 46

                Box {
                    id: knob
                    objectName: "knob"
                    anchors.centerIn: parent
                    offset: Qt.point(-36, 0)
                    width: 72
                    height: 72
                    radius: 36
                }
            }
        }
        PillButton { id: accept; objectName: "accept"; width: rows.width; textSize: 46 }
    }
}
