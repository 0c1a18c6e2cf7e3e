import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Monetisation

// The shop with its offer panels, and the components behind them.
Item {
    id: shop

    // The main screens' counter, the panel that holds it, and the layer on which coins fly.
    required property CoinCounter shopButton
    required property SafeArea topBar
    required property Node coinLayer
    readonly property alias controller: controller

    signal inviteClicked
    signal purchasesRestored

    anchors.fill: parent

    ShopPanel {
        id: shopPanel
        store: store
        lift: shop.topBar.lift
        counter.text: shop.shopButton.text
        onCloseClicked: controller.CloseShopPanel()
        onRestoreClicked: controller.RestorePurchase()
    }
    HolidayPanel { id: holidayPanel; store: store; onCloseClicked: controller.CloseBayramPanel() }
    WatchPanel {
        id: watchPanel
        onCloseClicked: controller.CloseVideoPanel()
        onWatchClicked: videoOffer.OnWatchButtonOnWatchClicked()
        onInviteClicked: shop.inviteClicked()
    }
    NoAdsPanel {
        id: noAdsPanel
        watchPanel: watchPanel
        onCloseClicked: controller.CloseDontLikeAdsPanel()
        onBuyClicked: store.RemoveAds()
    }

    CoinCounter {
        id: counterOnCanvas
        objectName: "rewardCounter"
        parent: shop.coinLayer
        x: shop.topBar.x + shop.shopButton.x
        y: shop.topBar.y + shop.shopButton.y
        visible: false
        enabled: false
        opacity: shopPanel.visible ? 0 : 1
        text: shop.shopButton.text
    }

    IAPManager { id: store; onPurchasesRestored: shop.purchasesRestored() }
    ShopController {
        id: controller
        shopPanel: shopPanel
        bayramPanel: holidayPanel
        videoPanel: watchPanel
        dontLikeAdsPanel: noAdsPanel
        grants: PurchaseGrants {}
        shelves: ShopShelves { list: shopPanel.list; restoreButton: shopPanel.restoreButton }
        holiday: HolidayOffer {
            shopRow: shopPanel.holidayRow
            sekerBundle2: holidayPanel.seker
            lokumBundle2: holidayPanel.lokum
            sekerbundleTimerText: holidayPanel.sekerTime
            lokumbundleTimerText: holidayPanel.lokumTime
        }
        videoOffer: VideoOffer {
            id: videoOffer
            watchButton: watchPanel.watchButton
            videoCost: watchPanel.videoCost
            facebookCost: watchPanel.inviteCost
        }
        coins: ShopCoinFlights {
            canvas: shop.coinLayer
            shopButton: shop.shopButton
            coinposofshop: shop.shopButton.coin
            shopButtonIAP: shopPanel.counter
            coinPosIAP: shopPanel.counter.coin
            counterOnCanvas: counterOnCanvas
            coinImageWidth: Component {
                Picture { objectName: "flyingCoin"; width: 80; height: 80; name: "coin" }
            }
        }
    }
}
