import QtQuick
import QtQuick.Layouts
import Duveru.Tools

// What an operation has to say. It keeps the room of its longest message, so that the controls around it
// stay where they are whatever it says.
ToolNote {
    id: label

    /// All that the operation says, of which the label shows what fits.
    property string message

    text: MessageFit.fit(message, font, width, maximumLineCount)
    Layout.preferredHeight: Math.ceil(lines.lineSpacing) * maximumLineCount
    Layout.minimumHeight: Layout.preferredHeight
    Layout.maximumHeight: Layout.preferredHeight
    color: "#1c5cb8"
    font.bold: true
    maximumLineCount: 4
    elide: Text.ElideRight

    FontMetrics { id: lines; font: label.font }
}
