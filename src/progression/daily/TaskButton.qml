import QtQuick
import Duveru.Ui
import Duveru.Progression

// Opens the daily tasks, and fills the place that a screen keeps for it.
RoundButton {
    id: button

    readonly property alias controller: badges

    objectName: "dailyTasks"
    anchors.fill: parent
    scale: 0
    icon: "tasks"
    iconShare: 0.56

    Item {
        x: button.width + 12 - width
        y: -12
        width: 56
        height: 56

        Picture { id: coin; objectName: "Coins"; anchors.fill: parent; name: "coin" }
        Picture { id: notice; objectName: "NotiIcon"; anchors.fill: parent; name: "badge_notice" }
        Picture { id: done; objectName: "FinishedIcon"; anchors.fill: parent; name: "badge_done" }
    }
    DailyTaskButtonController { id: badges; button: button; coins: coin; notiIcon: notice; finishedIcon: done }
}
