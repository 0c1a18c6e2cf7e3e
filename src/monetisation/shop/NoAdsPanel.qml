import QtQuick
import Duveru.Ui
import Duveru.Monetisation

// Offers the removal of adverts, and below it the watch panel's video.
Popup {
    id: panel

    required property WatchPanel watchPanel

    signal buyClicked

    objectName: "noAdsPanel"
    title: "REKLAMSIZ OYNA"
    contentHeight: 860

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 280; height: 280; name: "no_ads_badge" }
    Caption {
        y: 300
        width: parent.width
        wrapMode: Text.Wrap
        text: "Reklamlardan sıkıldın mı?\nBir kez öde, hep kesintisiz oyna!"
    }
    PriceButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 450
        width: 520
        height: 150
        textSize: 60
        onClicked: panel.buyClicked()
    }
    OfferRow {
        anchors.bottom: parent.bottom
        picture: "video_reward"
        title: panel.watchPanel.videoCost.text
        note: "Video izle, altın kazan"

        WatchButton {
            readyColor: Theme.blue
            text: panel.watchPanel.watchButton.text
            interactable: panel.watchPanel.watchButton.interactable
            onClicked: panel.watchPanel.watchClicked()
        }
    }
}
