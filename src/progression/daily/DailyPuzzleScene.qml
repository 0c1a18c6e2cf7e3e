import QtQuick
import Duveru.Progression

// All of the daily puzzle: its result panel here, and its button and its stamp bar on other screens.
Item {
    id: daily

    required property Item buttonPlace
    required property Item stampBarPlace

    readonly property alias button: button
    // The room that the stamp bar takes above the board.
    readonly property real stampBarHeight: stampBar.visible ? stampBar.height + 16 : 0

    signal buttonClicked

    anchors.fill: parent

    DailyPuzzleButton { id: button; parent: daily.buttonPlace; anchors.fill: parent; onClicked: daily.buttonClicked() }
    StampBar { id: stampBar; parent: daily.stampBarPlace }
    DailyResultPopup { id: result }

    DailyPuzzleFinishController {
        resultPanel: result.controller
        month: button.month
        day: button.day
        finishedIcon: button.finishedIcon
        notiIcon: button.notiIcon
    }
}
