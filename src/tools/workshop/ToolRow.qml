import QtQuick
import QtQuick.Layouts
import Duveru.Tools

// A button, and beside it what it does.
//
// Not a layout: Qt 6.4 does not follow a height that depends on the width through a layout inside another. A row
// that was one kept the places it gave the button and the note at the note's first width, where it took more
// lines, until the page was shown again.
Item {
    id: row

    property string name
    property alias text: button.text
    property alias note: explanation.text
    property int buttonWidth: 170
    readonly property int spacing: 8

    signal clicked

    Layout.fillWidth: true
    implicitWidth: buttonWidth + spacing + explanation.Layout.preferredWidth
    implicitHeight: Math.max(button.implicitHeight, explanation.implicitHeight)

    ToolAction {
        id: button
        objectName: row.name
        anchors.verticalCenter: parent.verticalCenter
        width: row.buttonWidth
        onClicked: row.clicked()
    }
    ToolNote {
        id: explanation
        anchors { left: button.right; leftMargin: row.spacing; right: parent.right; verticalCenter: parent.verticalCenter }
        font.pixelSize: 12
    }
}
