import QtQuick
import Duveru.Ui

// Explains one thing, once: an illustration, a few words and a button.
Popup {
    id: popup

    default property alias illustration: picture.data
    property alias text: words.text

    closable: false
    contentHeight: picture.height + words.height + 220

    // Through `content`, since this file's own children would go into the illustration.
    content: [
        Item { id: picture; width: parent.width; height: 260 },
        Caption { id: words; y: picture.height + 30; width: parent.width; wrapMode: Text.Wrap },
        PillButton {
            objectName: "ok"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "TAMAM"
            onClicked: popup.closeClicked()
        }
    ]
}
