import QtQuick
import QtQuick.Layouts

// Running text that fills its column.
Text {
    Layout.fillWidth: true
    Layout.preferredWidth: 100
    color: "#55577a"
    font.pixelSize: 13
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
