import QtQuick
import Duveru.Engine
import Duveru.Ui

// The settings button and the coin counter, which the welcome screen, the level map and the level share.
SafeArea {
    id: bar

    readonly property alias settingsButton: settings
    readonly property alias shopButton: shop
    // Leaves the corner to the screen's own back button.
    property bool besideBackButton: false

    signal settingsClicked
    signal shopClicked

    RoundButton {
        id: settings
        objectName: "settings"
        x: bar.besideBackButton ? 160 : 32
        y: 32
        icon: "gear"
        onClicked: bar.settingsClicked()
    }
    CoinCounter {
        id: shop
        objectName: "shop"
        x: bar.width - width - 32
        y: 32
        onClicked: bar.shopClicked()
    }
}
