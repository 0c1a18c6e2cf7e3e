import QtQuick
import Duveru.Ui
import Duveru.Monetisation

// A coin pack in the shop's list.
Box {
    id: card

    required property int group

    signal buyClicked

    objectName: "Pack" + group
    width: 316
    height: 450
    radius: 44
    lip: 10
    color: Theme.paper

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 200; height: 200; name: "coin_pack_" + card.group; readsAhead: true }
    Label { objectName: "CoinCount"; x: 16; y: 236; width: card.width - 32; height: 72; size: 58 }
    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        width: 250
        visible: text !== ""
        label.objectName: "InfoText"
    }
    PriceButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        onClicked: card.buyClicked()
    }
}
