import QtQuick
import QtQuick.Templates as T
import Duveru.Ui

// A volume from 0 to 1, under a handle that shows whether it is heard.
MeterNode {
    id: volume

    readonly property alias handleImage: knob.picture

    signal moved

    implicitWidth: 560
    implicitHeight: Theme.touchSize

    T.Slider {
        id: slider
        anchors.fill: parent
        value: volume.value
        onMoved: {
            volume.value = value
            volume.moved()
        }

        // Only gives the slider the measure of its handle, which is drawn below.
        handle: Item { width: knob.width }

        Meter { x: 20; y: 40; width: slider.width - 40; height: 36; value: slider.position; color: Theme.green }
        SettingKnob {
            id: knob
            objectName: "handle"
            x: slider.position * (slider.width - width)
            isOn: slider.position > 0
        }
    }
}
