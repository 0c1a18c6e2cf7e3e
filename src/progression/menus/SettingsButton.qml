import QtQuick
import Duveru.Ui

// One of the buttons that stand in pairs on the settings panel.
PillButton {
    width: 410
    height: 120
    color: Theme.blue
    textSize: 42
}
