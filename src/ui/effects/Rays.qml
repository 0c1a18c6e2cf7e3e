import QtQuick
import Duveru.Ui

// A sunburst that turns slowly behind a prize.
Picture {
    id: rays

    width: 640
    height: width
    name: "rays"

    RotateScript { target: rays; degree: -360; duration: 24; active: rays.visible }
}
