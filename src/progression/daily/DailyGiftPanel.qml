import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Progression

// Three boxes to pick from, and the coin that comes out of the one that is picked.
Popup {
    id: popup

    objectName: "dailyGiftPanel"
    title: "GÜNLÜK HEDİYE"
    closable: false
    contentHeight: 830

    Box {
        id: table
        width: parent.width
        height: 660
        radius: 44
        color: "#4a3c9e"

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360

            Node {
                id: coin
                objectName: "coin"
                y: -30
                visible: false

                // Both are drawn at the size that they grow to, so that they stay sharp.
                Picture { id: rays; objectName: "isik"; anchors.centerIn: parent; width: 520; height: 520; scale: 1 / 3; name: "rays" }
                Picture { anchors.centerIn: parent; width: 280; height: 280; scale: 1 / 3; name: "coin" }
            }
            DailyGiftBox { id: left; objectName: "box0"; wrapping: 1; offset: Qt.point(-270, 0); onClicked: gift.SelectDailyGift(0) }
            DailyGiftBox { id: middle; objectName: "box1"; wrapping: 2; onClicked: gift.SelectDailyGift(1) }
            DailyGiftBox { id: right; objectName: "box2"; wrapping: 3; offset: Qt.point(270, 0); onClicked: gift.SelectDailyGift(2) }
        }
        Label {
            id: congratulation
            objectName: "congratulation"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            size: 68
            color: Theme.gold
            text: "Tebrikler!"
        }
    }
    Item {
        anchors { top: table.bottom; topMargin: 40; left: parent.left; right: parent.right; bottom: parent.bottom }

        Label { id: prompt; objectName: "prompt"; anchors.centerIn: parent; size: 48; text: "Bir kutu seç, hediyeni al!" }
        Row {
            anchors.centerIn: parent
            spacing: 24

            PillButton { id: collect; objectName: "collect"; width: 380; textSize: 50; onClicked: gift.Collect() }
            PillButton {
                id: twice
                objectName: "double"
                visible: false
                color: Theme.blue
                icon: "video"
                textSize: 50
                onClicked: gift.OnDailyGiftWatch2XButtonClicked()
            }
        }
    }

    DailyGiftController {
        id: gift
        panel: popup
        boxes: [left, middle, right]
        collectButton: collect
        doubleCollectButton: twice
        coin: coin
        light: rays
        pickText: prompt
        congratulation: congratulation
    }
}
