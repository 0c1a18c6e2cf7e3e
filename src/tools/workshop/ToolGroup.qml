import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A titled card whose controls stand in a grid.
Pane {
    id: group

    property string title
    property alias columns: grid.columns
    default property alias controls: grid.data

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    padding: 10
    background: Rectangle { color: "white"; radius: 6; border.color: "#d9dae6" }
    contentItem: ColumnLayout {
        Text { text: group.title; color: "#23264a"; font { pixelSize: 14; bold: true } }
        GridLayout { id: grid; columns: 1; rowSpacing: 5; columnSpacing: 8 }
    }
}
