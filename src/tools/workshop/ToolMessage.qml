import QtQuick
import QtQuick.Layouts
import Duveru.Tools

// What an operation has to say. It keeps the room of its longest message, so that the controls around it
// stay where they are whatever it says.
ToolNote {
    id: message

    Layout.preferredHeight: Math.ceil(lines.lineSpacing) * maximumLineCount
    Layout.minimumHeight: Layout.preferredHeight
    Layout.maximumHeight: Layout.preferredHeight
    color: "#1c5cb8"
    font.bold: true
    maximumLineCount: 4
    elide: Text.ElideRight

    FontMetrics { id: lines; font: message.font }
}
