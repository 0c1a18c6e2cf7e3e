import QtQuick
import Duveru.Ui

// A text that the scene writes, in the game's type. Markup is off unless `textFormat` turns it on.
Text {
    color: Theme.ink
    font { family: Theme.family; weight: Font.Bold; pixelSize: Theme.bodyText }
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    minimumPixelSize: 28
}
