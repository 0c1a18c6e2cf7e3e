import QtQuick
import Duveru.Ui

// Today's leaf of a tear-off calendar.
ButtonNode {
    id: button

    readonly property alias month: month
    readonly property alias day: day
    readonly property alias finishedIcon: finished
    readonly property alias notiIcon: notice

    objectName: "dailyPuzzle"
    scale: 0

    Box {
        anchors { fill: parent; bottomMargin: lip }
        scale: button.pressed ? 0.92 : 1
        radius: 26
        lip: 6
        color: Theme.paper

        Box { width: parent.width; height: 52; radius: 26; color: Theme.coral }
        Box { y: 26; width: parent.width; height: 26; color: Theme.coral }
        Label { id: month; objectName: "Month"; x: 8; width: parent.width - 16; height: 52; size: 30; color: "white" }
        Label { id: day; objectName: "Day"; anchors { fill: parent; topMargin: 48 } size: 76 }
        Picture { id: notice; objectName: "NotiIcon"; x: parent.width - 28; y: -32; width: 56; height: 56; name: "badge_notice" }
        AnimationPunch { target: notice; loopduration: 3; active: notice.visible }
        Picture { id: finished; objectName: "FinishedIcon"; anchors.fill: notice; name: "badge_done" }
    }
    Caption {
        anchors { top: parent.bottom; topMargin: 14; horizontalCenter: parent.horizontalCenter }
        text: "Günlük"
        color: "white"
        font.pixelSize: 34
    }
}
