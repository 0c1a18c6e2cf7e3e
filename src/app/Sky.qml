import QtQuick

// An evening sky, for as long as there is no picture to show.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#2b2d6e" }
        GradientStop { position: 0.55; color: "#7b4a8f" }
        GradientStop { position: 1; color: "#f0877c" }
    }
}
