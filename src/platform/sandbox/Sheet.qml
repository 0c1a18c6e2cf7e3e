pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Platform

// A sheet at the foot of the screen. Its last choice is the way out.
SandboxView {
    id: sheet

    required property string title
    required property string text
    required property var choices

    objectName: "sandboxSheet"
    anchors.fill: parent
    onBackPressed: chosen(choices[choices.length - 1].id)

    Rectangle { anchors.fill: parent; color: "#99000000" }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: rows.height + 120
        color: "#f7f8fa"

        Column {
            id: rows
            x: 60
            y: 56
            width: parent.width - 120
            spacing: 28

            SandboxText { text: "TEST HİZMETİ"; color: "#b3540c"; font { pixelSize: 30; bold: true } }
            SandboxText { objectName: "title"; width: rows.width; text: sheet.title; font { pixelSize: 52; bold: true } }
            SandboxText { objectName: "text"; width: rows.width; text: sheet.text }
            Repeater {
                model: sheet.choices

                SandboxButton {
                    required property var modelData
                    required property int index

                    objectName: modelData.id
                    width: rows.width
                    text: modelData.label
                    primary: index < sheet.choices.length - 1
                    onClicked: sheet.chosen(modelData.id)
                }
            }
        }
    }
}
