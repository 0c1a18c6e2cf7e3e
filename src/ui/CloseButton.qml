import QtQuick
import Duveru.Ui

// Sits on the upper right corner of its parent, a card.
RoundButton {
    objectName: "close"
    anchors { right: parent.right; rightMargin: -24; top: parent.top; topMargin: -30 }
    icon: "close"
    iconShare: 0.45
    discColor: Theme.ink
    rimColor: Theme.paper
}
