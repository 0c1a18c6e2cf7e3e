import QtQuick
import Duveru.Ui
import Duveru.Monetisation

// The two holiday bundles, each over the time that is left. It comes and goes without animation.
Popup {
    id: panel

    required property IAPManager store
    readonly property alias seker: seker
    readonly property alias lokum: lokum
    readonly property alias sekerTime: sekerTime
    readonly property alias lokumTime: lokumTime

    component RemainingTime: Label {
        objectName: "RemainingTime"
        width: parent.width
        height: 90
        size: 36
        color: Theme.softInk
    }

    objectName: "holidayPanel"
    title: "BAYRAM FIRSATI"
    backdropAlpha: 0.5
    cardWidth: 1000
    contentHeight: rows.height

    Column {
        id: rows
        x: -20
        width: parent.width + 40
        spacing: 8

        Caption { width: parent.width; height: 90; verticalAlignment: Text.AlignTop; text: "Bayramın kutlu olsun! Bu paketler sana özel." }
        BundleCard { id: seker; objectName: "SekerBundle2"; color: Theme.card; title: "ŞEKER PAKETİ"; picture: "bundle_seker"; accent: Theme.coral; onBuyClicked: panel.store.BuyBundle(5) }
        RemainingTime { id: sekerTime }
        BundleCard { id: lokum; objectName: "LokumBundle2"; color: Theme.card; title: "LOKUM PAKETİ"; picture: "bundle_lokum"; accent: Theme.coral; onBuyClicked: panel.store.BuyBundle(6) }
        RemainingTime { id: lokumTime }
    }
}
