import QtQuick
import Duveru.Ui

// One offer on a line: a picture, what it is, and on the right the button, which is its child.
Box {
    id: row

    default property alias button: buttonPlace.data
    property alias picture: illustration.name
    property alias title: heading.text
    property alias note: remark.text
    readonly property alias titleLabel: heading

    width: parent.width
    height: 200
    radius: 44
    color: Theme.card

    // Through `children`, since this file's own would go into the button's place.
    children: [
        Picture { id: illustration; x: 24; y: 24; width: 152; height: 152; readsAhead: true },
        Label {
            id: heading
            objectName: "title"
            anchors { left: illustration.right; leftMargin: 24; right: buttonPlace.left; rightMargin: 16 }
            y: 36
            height: 70
            size: 52
            alignment: Text.AlignLeft
        },
        Caption {
            id: remark
            anchors { left: heading.left; right: heading.right; top: heading.bottom; topMargin: 6 }
            color: Theme.softInk
            font.pixelSize: Theme.smallText
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignLeft
        },
        Item { id: buttonPlace; x: row.width - width - 22; anchors.verticalCenter: row.verticalCenter; width: 280; height: 116 }
    ]
}
