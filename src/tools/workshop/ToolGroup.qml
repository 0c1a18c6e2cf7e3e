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
    implicitWidth: content.implicitWidth + 2 * content.anchors.margins
    implicitHeight: content.implicitHeight + 2 * content.anchors.margins
    radius: 6
    border.color: "#d9dae6"

    ColumnLayout {
        id: content
        anchors { fill: parent; margins: 10 }

        Text { text: group.title; textFormat: Text.PlainText; color: "#23264a"; font { pixelSize: 14; bold: true } }
        GridLayout { id: grid; columns: 1; rowSpacing: 5; columnSpacing: 8 }
    }
}
