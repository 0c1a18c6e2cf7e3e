import QtQuick
import QtQuick.Controls.Basic
import Duveru.Engine
import Duveru.Ui
import Duveru.Tools

// The game's canvas in small, with the shop button where the game has it.
Item {
    id: overlay

    component Reading: Text {
        x: 100
        leftPadding: 20
        width: 600
        color: "white"
        font.pixelSize: 40
    }
    component Command: Button {
        x: 10
        width: 100
        height: 50
        font.pixelSize: 32
    }

    PositionTester { id: tester; active: overlay.visible; canvas: stage; marker: dot; shopButton: shop }
    Stage {
        id: stage

        Rectangle { anchors.fill: parent; color: "#3d4380" }
        CoinCounter { id: shop; anchors { top: parent.top; right: parent.right; margins: Theme.margin } text: "200" }
        Box { id: dot; anchors.centerIn: parent; width: 100; height: 100; radius: 20; color: Theme.gold }
        Reading { objectName: "markerPosition"; y: 200; height: 200; text: tester.markerText }
        Reading { objectName: "shopButtonPosition"; y: 500; height: 600; text: tester.shopButtonText }
        Command { objectName: "get"; y: 200; text: "get"; onClicked: tester.DisplayWorldCorners() }
        Command { objectName: "go"; y: 400; text: "go"; onClicked: tester.goToShopButton() }
    }
}
