import QtQuick
import QtQuick.Shapes
import Duveru.Ui

// The video for coins that is offered during a level, inside a ring that drains.
RoundButton {
    id: button

    readonly property alias timeLeft: ring

    objectName: "videoOffer"
    scale: 0
    visible: scale !== 0
    icon: "video_reward"
    iconShare: 0.68

    MeterNode {
        id: ring
        objectName: "Image"
        anchors { fill: parent; margins: -4 }

        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: Theme.gold
                strokeWidth: 9
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                // In whole steps of three degrees, so that most frames repaint nothing.
                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: centerX
                    radiusX: centerX - 5
                    radiusY: radiusX
                    startAngle: -90
                    sweepAngle: Math.ceil(ring.value * 120) * 3
                }
            }
        }
    }
}
