pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Ui
import Duveru.Progression

// The month of daily puzzles: its stars and gifts above, and today's result or the calendar below.
Popup {
    id: popup

    readonly property alias controller: result

    objectName: "dailyResult"
    closable: result.hasCloseButton
    // A short month still leaves room for the gift offer.
    contentHeight: sheet.y + Math.max(sheet.height, 740) + 170
    onCloseClicked: result.CloseDailyGiftFinishPanel()

    MonthStars { id: stars; width: parent.width }
    CalendarSheet { id: sheet; anchors.horizontalCenter: parent.horizontalCenter; y: stars.height + 28 }

    Rays {
        anchors.centerIn: today
        width: 760
        visible: today.visible && !offer.visible
        scale: today.scale
        color: Theme.gold
    }
    CalendarDay { id: today; objectName: "today"; anchors.centerIn: offer; width: 480; visible: false }

    PillButton {
        id: next
        objectName: "continue"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 560
        height: 140
        // It lies under the gift's buttons, where a double tap would skip the calendar.
        enabled: !offer.visible
        text: "DEVAM"
        onClicked: result.ContinueClick()
    }
    PillButton {
        id: play
        objectName: "play"
        anchors.fill: next
        color: Theme.blue
        text: "OYNA"
        onClicked: result.PlayOnDailyScreenClick()

        Picture {
            x: 44
            y: 16
            width: 96
            height: 96
            name: "shield_today"

            Label { id: playDay; objectName: "day"; anchors { fill: parent; bottomMargin: 10 } color: "white" }
        }
    }

    Box {
        id: offer
        objectName: "gift"
        anchors { fill: parent; topMargin: sheet.y }
        radius: 40
        color: Theme.ink
        visible: false

        Rays { anchors.centerIn: present; width: 500; color: Theme.gold }
        Caption { y: 36; width: parent.width; text: "Yıldız hediyeni kazandın!"; color: "white"; font.pixelSize: Theme.titleText }
        Picture {
            id: present
            anchors.horizontalCenter: parent.horizontalCenter
            y: (buttons.y + 100 - height) / 2
            width: 320
            height: 320
            name: "gift_box_1"

            Picture { anchors.fill: parent; name: "gift_lid_1" }
            Sparkles { anchors { fill: parent; margins: -70 } }
        }
        Column {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
            spacing: 24

            PillButton { id: collect; objectName: "collect"; width: 560; icon: "coin"; onClicked: result.Collect() }
            PillButton {
                id: collectDouble
                objectName: "collectDouble"
                width: 560
                color: Theme.blue
                icon: "video"
                onClicked: result.OnDailyPuzzleWatch2XButtonClicked()
            }
        }
    }

    Box {
        id: comeBack
        objectName: "comeBack"
        anchors { fill: parent; topMargin: sheet.y }
        radius: 40
        color: Theme.ink
        visible: false

        // Shields the play button under it.
        ButtonNode { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            spacing: 36

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 220; name: "calendar" }
            Caption { width: 720; text: "Yarın yine gel!"; color: Theme.gold; font.pixelSize: 68 }
            Caption {
                width: 720
                text: "Bugünün bulmacasını çözdün.\nYenisi yarın seni bekliyor."
                color: "white"
                wrapMode: Text.Wrap
            }
            PillButton {
                objectName: "ok"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "TAMAM"
                onClicked: result.CloseComeBackPanel()
            }
        }
    }

    DailyResultPanel {
        id: result
        panel: popup
        monthText: popup.heading
        monthBar: stars
        calendar: sheet
        todayItem: today
        flyingStar: Component { Picture { objectName: "flyingStar"; name: "star_white" } }
        giftPanel: offer
        collectButton: collect
        doubleCollectButton: collectDouble
        continueButton: next
        playButton: play
        playButtonDayText: playDay
        comeBackPanel: comeBack
    }
}
