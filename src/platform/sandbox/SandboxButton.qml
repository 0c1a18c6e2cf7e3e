import QtQuick
import Duveru.Platform

Rectangle {
    id: button

    property alias text: label.text
    property bool primary: true

    signal clicked

    height: 116
    color: primary ? (pointer.pressed ? "#14508f" : "#1b6ac0") : (pointer.pressed ? "#c9cfd9" : "#e2e6ec")

    SandboxText {
        id: label
        anchors.centerIn: parent
        color: button.primary ? "white" : "#20242c"
        font.bold: true
    }
    MouseArea { id: pointer; anchors.fill: parent; onClicked: button.clicked() }
}
