import QtQuick
import Duveru.Ui
import Duveru.Progression
import Duveru.App

// The first scene. It shows at once, so it holds nothing that is slow to draw.
Sky {
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -160 }
        spacing: 22

        TileWord {
            anchors.horizontalCenter: parent.horizontalCenter
            word: "DUVERU"
            tilt: 2.5
            color: Theme.paper
            letterColor: Theme.ink
        }
        TileWord { word: "TIRVALO"; tilt: -2.5 }
    }
    Meter {
        id: bar
        objectName: "loadingBar"
        anchors { centerIn: parent; verticalCenterOffset: 200 }
        width: 620
        height: 36
        grooveColor: Theme.glass
    }
    Caption {
        anchors { top: bar.bottom; topMargin: 32; horizontalCenter: parent.horizontalCenter }
        text: "Yükleniyor…"
        color: "white"
    }

    MainSceneLoader { slider: bar }
}
