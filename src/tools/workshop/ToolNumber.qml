import QtQuick
import QtQuick.Controls.Basic

SpinBox {
    implicitWidth: 136
    implicitHeight: 30
    from: 1
    to: 99999
    editable: true
    textFromValue: number => String(number)
}
