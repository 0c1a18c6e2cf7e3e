pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Ui
import Duveru.Online

Popup {
    id: popup

    readonly property alias controller: rate
    readonly property color yellowStar: Theme.gold
    readonly property color grayStar: "#cfc8bb"

    objectName: "ratePanel"
    title: "BİZİ DEĞERLENDİR"
    contentHeight: 900
    onCloseClicked: rate.CloseRatePanel()

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200; name: "heart" }
    Caption {
        y: 216
        width: parent.width
        text: "Duveru Tirvalo'yu beğendin mi?\nBize kaç yıldız verirsin?"
        font.pixelSize: 46
    }
    Box {
        y: 370
        width: parent.width
        height: 190
        radius: 48
        color: Theme.card

        Row {
            anchors.centerIn: parent

            Repeater {
                model: 5

                ButtonNode {
                    id: star

                    required property int index

                    objectName: "star" + (index + 1)
                    width: 156
                    height: 156
                    color: index < rate.litStars ? popup.yellowStar : popup.grayStar
                    onClicked: rate.ClickStarButton(index + 1)

                    Picture {
                        anchors { fill: parent; margins: 10 }
                        scale: star.pressed ? 0.9 : 1
                        name: "star_white"
                        color: star.color
                    }
                }
            }
        }
    }
    PillButton {
        objectName: "send"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 604
        width: 520
        height: 140
        text: "GÖNDER"
        onClicked: rate.Send()
    }
    PillButton {
        objectName: "feedback"
        anchors.bottom: parent.bottom
        width: 406
        height: 116
        color: Theme.blue
        icon: "mail"
        text: "BİZE YAZ"
        textSize: 42
        onClicked: rate.SendMail()
    }
    PillButton {
        objectName: "share"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 406
        height: 116
        color: Theme.blue
        icon: "share"
        text: "PAYLAŞ"
        textSize: 42
        onClicked: rate.shareMessage()
    }

    RateController { id: rate; panel: popup }
}
