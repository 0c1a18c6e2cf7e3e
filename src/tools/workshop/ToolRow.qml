import QtQuick
import QtQuick.Layouts
import Duveru.Tools

// A button, and beside it what it does.
RowLayout {
    id: row

    property string name
    property alias text: button.text
    property alias note: explanation.text
    property int buttonWidth: 170

    signal clicked

    Layout.fillHeight: false
    spacing: 8

    ToolAction { id: button; objectName: row.name; Layout.preferredWidth: row.buttonWidth; onClicked: row.clicked() }
    ToolNote { id: explanation; font.pixelSize: 12 }
}
