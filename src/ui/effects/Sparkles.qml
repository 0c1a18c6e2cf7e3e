pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Engine
import Duveru.Ui

// Twinkles over its area while it is visible.
Item {
    id: area

    // Where the sparkles lie, as shares of the width and height.
    property var places: [[0.08, 0.2], [0.3, 0.85], [0.52, 0.08], [0.75, 0.7], [0.94, 0.3]]

    Repeater {
        model: area.places

        Node {
            required property var modelData

            x: modelData[0] * area.width
            y: modelData[1] * area.height

            // Drawn at the size that it grows to, so that it stays sharp.
            Picture { anchors.centerIn: parent; width: 72; height: 72; scale: 1 / 3.5; name: "sparkle" }
        }
    }
    PariltiController { container: area; active: area.visible }
}
