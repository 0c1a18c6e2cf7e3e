import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Progression

// The logo, as it stands before its animation.
Item {
    id: logo

    objectName: "logo"
    width: 1080
    height: 520

    Picture {
        id: skyline
        x: 190
        y: 48
        width: 700
        height: 202
        name: "logo_skyline"
        transformOrigin: Item.Bottom
        scale: 0
    }
    Node {
        id: aeroplane
        objectName: "aeroplane"
        anchors.centerIn: parent

        Picture { anchors.centerIn: parent; width: 150; height: 150; angle: 100; name: "logo_plane" }
    }
    Node {
        id: flight

        Node { offset: Qt.point(-640, -160) }
        Node { offset: Qt.point(-520, 260) }
        Node { offset: Qt.point(-100, 250) }
        Node { offset: Qt.point(420, 140) }
    }
    // The words end up 120 to the left and 82 to the right of where they are laid out.
    TileWord {
        id: upper
        objectName: "upperWord"
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 120 }
        y: 250
        offset: Qt.point(-1100, 0)
        word: "DUVERU"
        tilt: 2.5
        color: Theme.paper
        letterColor: Theme.ink
    }
    TileWord {
        id: lower
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -82 }
        y: 384
        offset: Qt.point(1100, 0)
        word: "TIRVALO"
        tilt: -2.5
    }
    Sparkles { objectName: "sparkles"; x: 150; y: 240; width: 780; height: 270 }

    SplashAnimationController {
        titleLeftText: upper
        titleRightText: lower
        buildings: skyline
        plane: aeroplane
        planepositons: flight
        screen: logo
    }
}
