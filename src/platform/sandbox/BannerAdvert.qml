import QtQuick
import Duveru.Platform

// A test network's banner. It lies above the game and under the stand-ins' other views.
SandboxView {
    id: banner

    required property string network
    // A Qt.Alignment. The banner is as wide as the screen, so only its vertical half counts.
    required property int position
    required property real topInset
    required property real bottomInset
    readonly property real lowest: parent ? parent.height - height - bottomInset : 0

    y: position & Qt.AlignTop ? topInset : position & Qt.AlignBottom ? lowest : lowest / 2
    z: 0.5
    takesBackKey: false

    Rectangle { anchors.fill: parent; color: banner.color }
    Rectangle {
        anchors { fill: parent; leftMargin: 60; rightMargin: 60 }
        color: "#f7f8fa"

        Rectangle {
            id: mark
            width: 200
            height: parent.height
            color: "#1b6ac0"

            SandboxText { anchors.centerIn: parent; text: "REKLAM"; color: "white"; font { pixelSize: 32; bold: true } }
        }
        Column {
            anchors { left: mark.right; leftMargin: 36; verticalCenter: parent.verticalCenter }

            SandboxText { text: "Bu bir deneme reklamıdır"; font.bold: true }
            SandboxText { text: "TEST HİZMETİ · " + banner.network; color: "#b3540c"; font { pixelSize: 28; bold: true } }
        }
        MouseArea { anchors.fill: parent; onClicked: banner.chosen("banner") }
    }
}
