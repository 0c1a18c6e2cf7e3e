import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Core
import Duveru.Monetisation
import Duveru.App

// A developers' scene, for trying the consent step without the game around it.
Item {
    anchors.fill: parent

    SoundManager {}
    MyAdManagerTemp {}
    PrivacySettingsButton { button: privacy }
    ZeltoGdprTester {
        resetConsentButton: reset
        openSettingsButton: open
        closeSettingsButton: close
        settingsTab: tab
    }

    Sky {}
    Column {
        anchors.centerIn: parent
        spacing: 40

        PillButton { id: reset; objectName: "resetConsent"; width: 760; text: "İZNİ SIFIRLA"; color: Theme.coral }
        PillButton { id: open; objectName: "openSettings"; width: 760; text: "AYARLARI AÇ" }
        PillButton { id: close; objectName: "closeSettings"; width: 760; text: "AYARLARI KAPAT" }
        Node {
            id: tab
            visible: false
            width: 760
            height: privacy.height

            PillButton { id: privacy; objectName: "privacy"; width: 760; color: Theme.blue }
        }
    }
    DoNotSellPanel {}
}
