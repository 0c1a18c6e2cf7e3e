import QtQuick
import Duveru.Ui

// A progress bar, filled with `color`.
MeterNode {
    id: meter

    property color grooveColor: Theme.groove

    implicitWidth: 400
    implicitHeight: 48
    color: Theme.gold

    Box { anchors.fill: parent; radius: height / 2; color: meter.grooveColor }
    Box {
        visible: meter.value > 0
        width: Math.max(height, meter.width * Math.min(meter.value, 1))
        height: meter.height
        radius: height / 2
        color: meter.color
    }
}
