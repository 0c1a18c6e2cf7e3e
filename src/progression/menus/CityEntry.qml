pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Ui
import Duveru.Core
import Duveru.Progression

// A city of the list: a page of postcards once it is reached, and a travel poster until then.
CityCard {
    id: card

    readonly property bool isPoster: poster !== ""

    x: Theme.margin
    width: 1000
    height: 836
    sections: grid
    sectionButton: Component {
        SectionTile { isOnPoster: card.isPoster }
    }

    // The leg of the route that leads here.
    Repeater {
        model: card.number > 1 ? 3 : 0

        Box {
            required property int index

            x: 71
            y: -24 - index * 22
            width: 14
            height: 14
            radius: 7
            color: card.isPoster ? Theme.glassRim : Theme.gold
        }
    }

    Box { anchors.fill: parent; radius: 56; lip: card.isPoster ? 0 : 10; color: card.isPoster ? Theme.ink : Theme.paper }
    SectionPicture {
        objectName: "poster"
        anchors.fill: parent
        visible: card.isPoster
        section: card.poster
        radius: 56
        focusHeight: 0.47
        color: "#c0c4dc"
    }
    Box { anchors.fill: parent; visible: card.isPoster; radius: 56; color: "transparent"; rim: 4; rimColor: Theme.glassRim }

    Box {
        x: 32
        y: 32
        width: 92
        height: 92
        radius: 46
        color: card.isPoster ? Theme.glass : card.color

        Caption { anchors.fill: parent; text: card.number; color: "white"; font.pixelSize: 48 }
    }
    Label {
        objectName: "cityName"
        x: 148
        y: 32
        width: 540
        height: 92
        size: 64
        alignment: Text.AlignLeft
        text: card.text
        color: card.isPoster ? "white" : Theme.ink
        raised: card.isPoster
    }
    Meter {
        x: card.width - width - 32
        y: 52
        width: 260
        height: 52
        visible: !card.isPoster
        value: card.solvedCount / Math.max(card.puzzleCount, 1)

        Caption {
            objectName: "solved"
            anchors.fill: parent
            text: card.solvedCount + "/" + card.puzzleCount
            font.pixelSize: Theme.smallText
        }
    }

    Grid { id: grid; x: 32; y: 156; columns: 3; spacing: 24 }
}
