import QtQuick
import Duveru.Ui

// A button of the settings panel, where two fit side by side.
PillButton {
    width: 410
    height: 120
    color: Theme.blue
    textSize: 42
}
