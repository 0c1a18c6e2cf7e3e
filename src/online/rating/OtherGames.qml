import QtQuick
import Duveru.Ui
import Duveru.Online

// The way to the store pages of two of the maker's other games, one at each end of a strip.
Item {
    id: strip

    required property RateController rate

    component GameButton: ButtonNode {
        id: button

        width: 250
        height: Theme.touchSize

        Box {
            anchors.fill: parent
            scale: button.pressed ? 0.92 : 1
            radius: 36
            color: Theme.glass
            rim: 3
            rimColor: Theme.glassRim

            Caption { y: 14; width: parent.width; text: "Bunu da dene"; color: Theme.gold; font.pixelSize: 28 }
            Caption { y: 50; width: parent.width; text: button.text; color: "white"; font.pixelSize: 40 }
        }
    }

    anchors.fill: parent

    GameButton { objectName: "classicEdition"; text: "Klasik"; onClicked: strip.rate.GotoStoreForLevelButtonQuilm() }
    GameButton {
        objectName: "otherGame"
        anchors.right: parent.right
        text: "Drosk"
        onClicked: strip.rate.GotoStoreForLevelButtonDrosk()
    }
}
