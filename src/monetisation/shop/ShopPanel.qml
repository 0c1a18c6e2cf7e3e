import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Monetisation

// The coin shop, which fills the screen. Its counter lies where the top bar's does.
PopupNode {
    id: panel

    required property IAPManager store
    property alias lift: area.lift
    readonly property alias counter: counter
    readonly property alias list: list
    readonly property alias holidayRow: holidayRow
    readonly property alias restoreButton: restore

    signal closeClicked
    signal leaveClicked
    signal restoreClicked

    component Heading: Caption {
        width: parent.width
        height: 70
        color: Theme.gold
        font.letterSpacing: 4
    }

    objectName: "shopPanel"
    anchors.fill: parent
    bg: area

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2b2f73" }
            GradientStop { position: 0.6; color: "#58387f" }
            GradientStop { position: 1; color: Theme.night }
        }
    }

    SafeArea {
        id: area

        RoundButton { objectName: "close"; x: 32; y: 32; icon: "close"; iconShare: 0.45; onClicked: panel.closeClicked() }
        Ribbon { x: 250; y: 34; width: 440; height: 104; text: "MAĞAZA" }
        CoinCounter { id: counter; objectName: "counter"; x: area.width - width - 32; y: 32; enabled: false; showsPlus: false }

        ScrollArea {
            id: list
            objectName: "list"
            anchors { fill: parent; topMargin: Theme.topBarHeight; rightMargin: 10 }
            contentHeight: shelves.height + 70

            Column {
                id: shelves
                x: Theme.margin
                y: 20
                width: area.width - 2 * Theme.margin
                spacing: 36

                Column {
                    id: holidayRow
                    width: parent.width
                    spacing: parent.spacing
                    visible: false

                    BundleCard { objectName: "SekerBundle"; title: "ŞEKER PAKETİ"; picture: "bundle_seker"; accent: Theme.coral; onBuyClicked: panel.store.BuyBundle(5) }
                    BundleCard { objectName: "LokumBundle"; title: "LOKUM PAKETİ"; picture: "bundle_lokum"; accent: Theme.coral; onBuyClicked: panel.store.BuyBundle(6) }
                }
                BundleCard { objectName: "StarterBundle"; title: "HOŞ GELDİN PAKETİ"; picture: "bundle_starter"; accent: Theme.coral; onBuyClicked: panel.store.BuyBundle(1) }
                OfferRow {
                    objectName: "Noads"
                    lip: 10
                    color: Theme.paper
                    picture: "no_ads_badge"
                    title: "Reklamları kaldır"
                    note: "Ödüllü videolar açık kalır"

                    PriceButton { onClicked: panel.store.RemoveAds() }
                }

                Heading { text: "ALTINLAR" }
                Grid {
                    columns: 3
                    columnSpacing: 26
                    rowSpacing: 56

                    PackCard { group: 1; onBuyClicked: panel.store.BuyCoin(group) }
                    PackCard { group: 2; onBuyClicked: panel.store.BuyCoin(group) }
                    PackCard { group: 3; onBuyClicked: panel.store.BuyCoin(group) }
                    PackCard { group: 4; onBuyClicked: panel.store.BuyCoin(group) }
                    PackCard { group: 5; onBuyClicked: panel.store.BuyCoin(group) }
                    PackCard { group: 6; onBuyClicked: panel.store.BuyCoin(group) }
                }

                Heading { text: "PAKETLER" }
                BundleCard { objectName: "DailyBundle"; title: "MİNİ PAKET"; picture: "bundle_daily"; onBuyClicked: panel.store.BuyBundle(2) }
                BundleCard { objectName: "WeeklyBundle"; title: "BÜYÜK PAKET"; picture: "bundle_weekly"; accent: Theme.green; onBuyClicked: panel.store.BuyBundle(3) }
                BundleCard {
                    objectName: "SuperBundle"
                    title: "SÜPER PAKET"
                    picture: "bundle_super"
                    accent: "#9b5de5"
                    onBuyClicked: panel.store.BuyBundle(4)

                    Badge { x: parent.width - width - 42; y: 196; width: 240; text: "REKLAMSIZ" }
                }
                PillButton {
                    id: restore
                    objectName: "restore"
                    width: parent.width
                    color: Theme.blue
                    icon: "restore"
                    text: "SATIN ALINANLARI GERİ YÜKLE"
                    onClicked: panel.restoreClicked()
                }
                PillButton {
                    objectName: "leave"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 520
                    color: Theme.blue
                    icon: "back"
                    text: "GERİ DÖN"
                    onClicked: panel.leaveClicked()
                }
            }
        }
    }
}
