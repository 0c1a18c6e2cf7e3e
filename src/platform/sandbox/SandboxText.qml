import QtQuick

// The stand-ins' type: plain, so that nobody takes their screens for the game's.
Text {
    color: "#20242c"
    font { family: "Manrope"; pixelSize: 38 }
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
