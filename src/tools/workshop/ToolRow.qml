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
    // The layout around this one does not hear that the row got shorter once its note was wrapped at its
    // real width, and kept the taller row until the page was shown again; told through the binding, it does.
    Layout.preferredHeight: implicitHeight
    spacing: 8

    ToolAction { id: button; objectName: row.name; Layout.preferredWidth: row.buttonWidth; onClicked: row.clicked() }
    ToolNote { id: explanation; font.pixelSize: 12 }
}
