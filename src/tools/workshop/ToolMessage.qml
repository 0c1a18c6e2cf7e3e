import QtQuick
import Duveru.Tools

// What an operation has to say.
ToolNote {
    color: "#b3401f"
    font.bold: true
    maximumLineCount: 4
    elide: Text.ElideRight
}
