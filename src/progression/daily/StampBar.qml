pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Progression

// Above the daily puzzle's board: the stamps caught, and the stars that they light.
Node {
    id: bar

    component Star: StampStar {
        id: star

        // At the start of the bar; its offset carries it to its threshold.
        x: -width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 88
        height: 88
        whitestar: white
        yellowstar: yellow

        Picture { anchors.fill: parent; name: star.isLit ? "star" : "star_white" }
        Caption { anchors.centerIn: parent; anchors.verticalCenterOffset: 2; text: star.text; font.pixelSize: 32 }
        Picture { id: white; objectName: "whitestar"; anchors.fill: parent; visible: false; name: "star_white" }
        Picture { id: yellow; objectName: "yellowstar"; anchors.fill: parent; visible: false; name: "star" }
    }

    objectName: "stampBar"
    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.topBarHeight
    width: 940
    height: 120
    visible: false

    Box {
        // In the top bar, where a regular level shows its name.
        x: 292 - bar.x
        y: 46 - bar.y
        width: 450
        height: 88
        radius: 44
        color: Theme.glass

        Caption { anchors.fill: parent; text: "GÜNÜN BULMACASI"; color: "white"; font.pixelSize: 38 }
    }

    Box { anchors.fill: parent; radius: height / 2; color: Theme.glass; rim: 3; rimColor: Theme.glassRim }
    Picture { x: 30; anchors.verticalCenter: parent.verticalCenter; width: 88; height: 88; name: "daily_stamp" }
    Label {
        id: count
        objectName: "count"
        x: 124
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 76
        size: 54
        color: "white"
    }
    Meter {
        id: meter
        objectName: "meter"
        x: 212
        anchors.verticalCenter: parent.verticalCenter
        width: 684
        height: 44
        grooveColor: "#c9cce3"

        Star { id: first; objectName: "Star1" }
        Star { id: second; objectName: "Star2" }
        Star { id: third; objectName: "Star3" }
    }

    DailyPuzzleController {
        container: bar
        slider: meter
        countText: count
        star1: first
        star2: second
        star3: third
        planeImage: Component {
            Picture {
                property bool liesOnCell: true

                objectName: "plane"
                anchors.fill: liesOnCell ? parent : undefined
                anchors.margins: parent ? parent.width * 0.1 : 0
                name: "daily_stamp"
            }
        }
    }
}
