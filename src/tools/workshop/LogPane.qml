pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Duveru.Tools

Rectangle {
    color: "#14163a"
    radius: 6

    LogTail { id: tail }
    ListView {
        id: view
        objectName: "log"
        anchors { fill: parent; margins: 8 }
        clip: true
        model: tail.lines
        onModelChanged: positionViewAtEnd()
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: Text {
            required property string modelData

            width: view.width - 90
            text: modelData
            color: modelData.startsWith("error: ") ? "#ff9d94" : "#dfe1f5"
            font { family: "monospace"; pixelSize: 12 }
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
    ToolAction {
        objectName: "clearLog"
        anchors { top: parent.top; right: parent.right; topMargin: 8; rightMargin: 22 }
        implicitWidth: 64
        text: "Clear"
        onClicked: tail.clear()
    }
}
