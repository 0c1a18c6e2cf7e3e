import QtQuick
import Duveru.Ui

// A white icon as the illustration of a panel.
Box {
    property alias icon: picture.name

    width: 220
    height: 220
    radius: 110
    color: Theme.blue

    Picture { id: picture; anchors.centerIn: parent; width: 148; height: 148 }
}
