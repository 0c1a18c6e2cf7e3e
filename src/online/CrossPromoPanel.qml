import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Online

// One of the maker's other games: its video, its name and the way to the store. It fills its parent
// as far as it needs to, and shows the next game whenever the parent appears.
Node {
    id: panel

    // Analytics events. Without them the panel sends none.
    property string showEvent
    property string clickEvent

    objectName: "promotion"
    anchors.fill: parent

    Node {
        id: body
        objectName: "body"
        anchors.centerIn: parent
        width: video.width + 2 * video.x
        height: Math.min(parent.height, 643)
        visible: false

        Box { anchors.fill: parent; radius: 48; lip: 10; color: Theme.paper }
        VideoSurface {
            id: video
            objectName: "video"
            x: 22
            y: 22
            width: Math.max(640, Math.round(height * 16 / 9))
            height: parent.height - 184
            radius: 30
            color: Theme.night

            Picture { anchors.centerIn: parent; width: 130; height: 130; name: "video"; opacity: 0.35; visible: video.blank }
        }
        Caption {
            x: 44
            y: play.y + 2
            text: "BUNU DA DENE"
            color: Theme.softInk
            font.pixelSize: 28
        }
        Caption {
            anchors { left: parent.left; leftMargin: 44; right: play.left; rightMargin: 20; bottom: play.bottom }
            height: 80
            text: name.text
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 50
            fontSizeMode: Text.HorizontalFit
            elide: Text.ElideRight

            TextNode { id: name; objectName: "name"; anchors.fill: parent }
        }
        PillButton {
            id: play
            objectName: "play"
            anchors { right: parent.right; bottom: parent.bottom; margins: 22 }
            width: 250
            height: 120
            color: Theme.coral
            onClicked: script.ButtonDownload()
        }
    }

    CrossPromoScript {
        id: script
        active: panel.visible
        bg: body
        rawImage: video
        nameText: name
        buttonPlayText: play
        isLogFirebaseEvent: panel.showEvent !== ""
        firebaseShowEventName: panel.showEvent
        firebaseClickEventName: panel.clickEvent
    }
}
