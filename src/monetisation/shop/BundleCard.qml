import QtQuick
import Duveru.Ui
import Duveru.Monetisation

// Coins and free hints in one purchase.
Box {
    id: card

    required property string title
    required property string picture
    property color accent: Theme.blue

    signal buyClicked

    component Content: Label {
        id: content

        property alias icon: glyph.name

        width: 72
        height: 60
        size: 34
        alignment: Text.AlignLeft

        Picture { id: glyph; x: -width - 4; width: content.height; height: content.height }
    }

    width: parent.width
    height: 270
    radius: 44
    lip: 10
    color: Theme.paper

    Box {
        id: shelf
        x: 18
        y: 18
        width: height
        height: card.height - 36
        radius: 30
        color: Qt.alpha(card.accent, 0.22)

        Picture { anchors.centerIn: parent; width: 204; height: 204; name: card.picture; readsAhead: true }
    }
    Item {
        anchors { fill: parent; leftMargin: shelf.width + 42 }

        Caption { y: 22; text: card.title; color: Qt.darker(card.accent, 1.25) }
        Content { objectName: "CoinCount"; x: 80; y: 88; width: 240; height: 72; size: 56; icon: "coin" }
        Content { objectName: "RandomHintCount"; x: 64; y: 182; icon: "bulb" }
        Content { objectName: "PickUpHintCount"; x: 198; y: 182; icon: "target_gold" }
        Content { objectName: "MultiHintCount"; x: 332; y: 182; icon: "stars" }
    }
    PriceButton {
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter; verticalCenterOffset: -16 }
        onClicked: card.buyClicked()
    }
}
