import QtQuick
import Duveru.Ui

// The level's extra words. It grows out of the word bag, and `text` is the list.
TextNode {
    id: panel

    signal closeClicked

    objectName: "wordBagPanel"
    width: 840
    height: 560
    transformOrigin: Item.BottomLeft
    scale: 0
    visible: scale !== 0

    MouseArea { anchors.fill: parent }
    Box { anchors.fill: parent; radius: 56; lip: 10; color: Theme.paper }
    Caption { x: 48; y: 36; text: "EKSTRA KELİMELER"; color: Theme.coral; font.pixelSize: 48 }
    ScrollArea {
        anchors { fill: parent; margins: 48; topMargin: 124 }
        contentHeight: words.height

        Caption {
            id: words
            width: parent.width - 20
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            lineHeight: 1.15
            text: panel.text || "Kesen şimdilik boş. Bulmacada olmayan kelimeleri bulursan burada birikir."
            color: panel.text ? Theme.ink : Theme.softInk
        }
    }
    CloseButton { onClicked: panel.closeClicked() }
}
