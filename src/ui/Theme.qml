pragma Singleton
import QtQuick

// Colours and measures, in canvas units.
QtObject {
    readonly property color ink: "#23264a"
    readonly property color softInk: "#6b6d8a"
    readonly property color paper: "#fff8ec"
    readonly property color card: "#f2e6cf"
    readonly property color groove: "#dccba9"
    readonly property color coral: "#f2545b"
    readonly property color green: "#35b663"
    readonly property color blue: "#3d8bf2"
    readonly property color gold: "#ffc533"
    readonly property color night: "#14163a"
    // What stands on a picture: dark glass with a pale rim.
    readonly property color glass: "#a6161d45"
    readonly property color glassRim: "#59ffffff"

    readonly property string family: "Quicksand"
    readonly property int smallText: 32
    readonly property int bodyText: 42
    readonly property int titleText: 54

    readonly property int touchSize: 116
    readonly property int margin: 40
    // The room that the settings button and the coin counter take at the top of every screen.
    readonly property int topBarHeight: 170
    readonly property real greyedOut: 0.3
}
