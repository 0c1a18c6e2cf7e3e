import QtQuick
import QtQuick.Layouts

// A titled card whose controls stand in a grid.
Rectangle {
    id: group

    property string title
    property alias columns: grid.columns
    default property alias controls: grid.data

    Layout.fillWidth: true
    // A narrow window takes its room from the other controls of the page, and never from what a card holds.
    Layout.minimumWidth: implicitWidth
    Layout.alignment: Qt.AlignTop
    implicitWidth: grid.implicitWidth + 2 * grid.anchors.margins
    implicitHeight: grid.implicitHeight + 2 * grid.anchors.margins
    radius: 6
    border.color: "#d9dae6"

    // The title stands in the grid, and not in a layout around it, for the reason told in ToolRow.
    GridLayout {
        id: grid
        anchors { fill: parent; margins: 10 }
        columns: 1
        rowSpacing: 5
        columnSpacing: 8

        Text {
            Layout.columnSpan: grid.columns
            Layout.fillWidth: true
            text: group.title
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: "#23264a"
            font { pixelSize: 14; bold: true }
        }
    }
}
