import QtQuick
import Duveru.Ui

// A round button of the welcome screen, with its name below it.
RoundButton {
    id: button

    width: 152
    iconShare: 0.56

    Caption {
        anchors { top: parent.bottom; topMargin: 14; horizontalCenter: parent.horizontalCenter }
        text: button.text
        color: "white"
        font.pixelSize: 34
    }
}
