import QtQuick
import Duveru.Ui
import Duveru.Progression

// The task panel, and the two buttons that open it.
Popup {
    id: popup

    required property Item welcomePlace
    required property Item gameplayPlace

    objectName: "dailyTaskPanel"
    title: "GÜNLÜK GÖREVLER"
    contentHeight: rows.height
    onCloseClicked: tasks.CloseDailyTaskPanel()

    Column {
        id: rows
        width: parent.width
        spacing: 26

        TaskRow {
            id: levels
            objectName: "levelTask"
            title: target + " yeni bulmaca bitir"
            onPlayClicked: tasks.PlayOnTaskScreen()
            onCollectClicked: tasks.Collect(DailyTaskController.Levels)
        }
        TaskRow {
            id: extraWords
            objectName: "extraWordTask"
            title: target + " ekstra kelime bul"
            onPlayClicked: tasks.PlayOnTaskScreenForExtraWord()
            onCollectClicked: tasks.Collect(DailyTaskController.ExtraWords)
        }
        TaskRow {
            id: dailyPuzzle
            objectName: "dailyPuzzleTask"
            title: "Günün bulmacasını çöz"
            onPlayClicked: tasks.PlayDailyPuzzleOnTaskScreen()
            onCollectClicked: tasks.Collect(DailyTaskController.DailyPuzzle)
        }
        TaskRow {
            id: video
            objectName: "videoTask"
            title: target + " video izle"
            playText: "İZLE"
            onPlayClicked: tasks.WatchOnTaskScreen()
            onCollectClicked: tasks.Collect(DailyTaskController.Video)
        }
    }

    TaskButton {
        id: onWelcomeScreen
        parent: popup.welcomePlace
        onClicked: tasks.OpenDailyTaskPanel()

        Caption {
            anchors { top: parent.bottom; topMargin: 14; horizontalCenter: parent.horizontalCenter }
            text: "Görevler"
            color: "white"
            font.pixelSize: 34
        }
    }
    TaskButton { id: inLevel; parent: popup.gameplayPlace; onClicked: tasks.OpenDailyTaskPanel() }

    DailyTaskController {
        id: tasks
        panel: popup
        levelRow: levels
        extraWordRow: extraWords
        videoRow: video
        dailyPuzzleRow: dailyPuzzle
        welcomeButton: onWelcomeScreen.controller
        gameplayButton: inLevel.controller
        buttonInGame: inLevel
    }
}
