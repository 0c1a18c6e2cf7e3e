import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Many lines of plain text, which scroll.
ScrollView {
    readonly property alias area: area

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 120
    implicitHeight: 60
    clip: true
    background: Rectangle { color: "white"; border.color: area.activeFocus ? "#3d8bf2" : "#bdbdbd" }

    TextArea {
        id: area
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        selectByMouse: true
    }
}
