import QtQuick
import Duveru.Tools

// What an operation has to say.
ToolNote {
    color: "#1c5cb8"
    font.bold: true
    maximumLineCount: 4
    elide: Text.ElideRight
}
