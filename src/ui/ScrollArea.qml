import QtQuick
import Duveru.Ui

// Scrolls its children up and down, and shows where it stands. Set `contentHeight`.
Flickable {
    id: area

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    Box {
        parent: area
        visible: area.contentHeight > area.height
        x: area.width - width
        y: area.visibleArea.yPosition * area.height
        width: 10
        height: area.visibleArea.heightRatio * area.height
        radius: 5
        color: "#66808098"
    }
}
