import QtQuick
import Duveru.Ui

// The round handle of a setting's slider or switch: green while the setting is on, with the icon that
// says so.
Box {
    property bool isOn
    readonly property alias picture: glyph

    y: 2
    width: 104
    height: 104
    radius: 52
    lip: 8
    color: isOn ? Theme.green : Theme.softInk

    Picture { id: glyph; objectName: "glyph"; anchors.centerIn: parent; width: 64; height: 64 }
}
