import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

TextField {
    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: 30
    selectByMouse: true
}
