import QtQuick
import Duveru.Ui

// A text that C++ writes or moves. Given a width, it wraps or shrinks to fit.
TextNode {
    id: label

    property int size: Theme.bodyText
    property bool wraps: false
    // A dark edge below the letters, for texts that stand on a picture.
    property bool raised: false
    property int alignment: Text.AlignHCenter
    property int format: Text.PlainText

    color: Theme.ink
    implicitWidth: caption.implicitWidth
    implicitHeight: caption.implicitHeight

    Caption {
        id: caption
        anchors.fill: parent
        text: label.text
        color: label.color
        font.pixelSize: label.size
        textFormat: label.format
        horizontalAlignment: label.alignment
        wrapMode: label.wraps ? Text.Wrap : Text.NoWrap
        fontSizeMode: label.wraps ? Text.FixedSize : Text.HorizontalFit
        style: label.raised ? Text.Raised : Text.Normal
        styleColor: Qt.rgba(0.05, 0.06, 0.2, 0.55 * label.color.a)
    }
}
