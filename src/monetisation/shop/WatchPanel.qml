import QtQuick
import Duveru.Ui
import Duveru.Monetisation

// Two ways to coins that cost nothing, offered when the shop closes.
Popup {
    id: panel

    readonly property alias watchButton: watch
    readonly property alias videoCost: video.titleLabel
    readonly property alias inviteCost: invite.titleLabel

    signal watchClicked
    signal inviteClicked

    objectName: "watchPanel"
    title: "BEDAVA ALTIN"
    contentHeight: rows.height

    Column {
        id: rows
        width: parent.width
        spacing: 28

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 260; height: 260; name: "coin_pack_3" }
        OfferRow {
            id: video
            objectName: "video"
            picture: "video_reward"
            note: "Video izle, altın kazan"

            WatchButton { id: watch; onClicked: panel.watchClicked() }
        }
        OfferRow {
            id: invite
            objectName: "friends"
            picture: "heart"
            note: "Arkadaşlarını çağır"

            PillButton { objectName: "invite"; anchors.fill: parent; textSize: 42; color: Theme.blue; text: "DAVET ET"; onClicked: panel.inviteClicked() }
        }
    }
}
