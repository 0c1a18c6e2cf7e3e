import QtQuick
import Duveru.Ui
import Duveru.Progression

// The month's stars on a bar, with the gifts above it and what they take below.
MonthBar {
    id: bar

    component Gift: MonthGiftNode {
        id: gift

        required property int number

        objectName: "Gift" + number
        // At the start of the bar; its offset carries it to its threshold.
        x: -width / 2
        y: -142
        width: 124
        height: 230

        Picture { id: box; x: 8; width: 108; height: 108; name: "gift_box_" + gift.number }
        Picture { anchors.fill: box; name: "gift_lid_" + gift.number }
        Box {
            y: 90
            anchors.horizontalCenter: parent.horizontalCenter
            width: amount.implicitWidth + 60
            height: 42
            radius: 21
            color: gift.isReached ? Theme.green : Theme.ink

            Picture { x: 5; y: 4; width: 34; height: 34; name: gift.isReached ? "check" : "coin" }
            Caption { id: amount; x: 44; height: parent.height; text: gift.text; color: "white"; font.pixelSize: 30 }
        }
        Box { anchors.horizontalCenter: parent.horizontalCenter; y: 150; width: 6; height: 28; radius: 3; color: "#4023264a" }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 188
            text: gift.threshold
            color: Theme.softInk
            font.pixelSize: 30
        }
    }

    objectName: "monthBar"
    height: 262
    slider: meter
    giftContainer: meter
    sliderStar: star
    totalText: total
    gift1: first
    gift2: second
    gift3: third
    gift4: fourth

    Box { anchors.fill: parent; radius: 40; color: Theme.card }
    Meter {
        id: meter
        objectName: "meter"
        x: 116
        y: 162
        width: bar.width - x - 76
        height: 44

        Gift { id: first; number: 1 }
        Gift { id: second; number: 2 }
        Gift { id: third; number: 3 }
        Gift { id: fourth; number: 4 }
    }
    Picture {
        id: star
        x: 12
        anchors { verticalCenter: meter.verticalCenter; verticalCenterOffset: -4 }
        width: 124
        height: 124
        name: "star"

        Label { id: total; objectName: "total"; anchors { centerIn: parent; verticalCenterOffset: 4 } size: 40 }
    }
}
