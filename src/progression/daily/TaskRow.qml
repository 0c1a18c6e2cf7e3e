import QtQuick
import Duveru.Ui
import Duveru.Progression

// What a task asks, how far it has come, its gift, and the one button that it needs now.
DailyTaskRow {
    id: row

    property alias title: heading.text
    property alias playText: play.text

    signal playClicked
    signal collectClicked

    width: parent.width
    height: 204
    collectButton: collect
    playButton: play
    coinIcon: coin
    coinText: gift
    sparkles: glitter
    finish: mark
    slider: meter
    sliderText: count

    Box { anchors.fill: parent; radius: 36; color: Theme.card }
    Caption { id: heading; x: 36; y: 28; font.pixelSize: 40 }
    Meter {
        id: meter
        x: 36
        y: 112
        width: 384
        height: 52

        Label { id: count; objectName: "SliderText"; anchors.centerIn: parent; size: Theme.smallText }
    }
    Picture { id: coin; x: 440; anchors.verticalCenter: meter.verticalCenter; width: 56; height: 56; name: "coin" }
    Label { id: gift; objectName: "CoinText"; x: 502; anchors.verticalCenter: meter.verticalCenter; size: 36 }
    Item {
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 220
        height: Theme.touchSize

        PillButton {
            id: play
            objectName: "Play"
            anchors.fill: parent
            color: Theme.blue
            textSize: 40
            text: "OYNA"
            onClicked: row.playClicked()
        }
        PillButton {
            id: collect
            objectName: "Collect"
            anchors.fill: parent
            textSize: 40
            text: "TOPLA"
            onClicked: row.collectClicked()
        }
        Sparkles { id: glitter; objectName: "PS"; anchors.fill: parent; visible: false }
        Picture { id: mark; objectName: "Finish"; anchors.centerIn: parent; width: 112; height: 112; name: "badge_done" }
    }
}
