import QtQuick
import Duveru.Platform

// A test network's interstitial, or its rewarded advert with the countdown.
SandboxView {
    id: advert

    required property string network
    required property bool isRewarded
    required property int secondsLeft
    readonly property bool isRunning: secondsLeft > 0

    anchors.fill: parent
    onBackPressed: chosen("close")

    Rectangle { anchors.fill: parent; color: "#f7f8fa" }
    Column {
        id: rows
        anchors.centerIn: parent
        width: parent.width - 120
        spacing: 44

        SandboxText {
            objectName: "network"
            text: "TEST HİZMETİ · " + advert.network
            color: "#b3540c"
            font { pixelSize: 30; bold: true }
        }
        SandboxText { text: advert.isRewarded ? "Ödüllü reklam" : "Geçiş reklamı"; font { pixelSize: 72; bold: true } }
        Rectangle {
            width: rows.width
            height: 720
            gradient: Gradient {
                GradientStop { position: 0; color: "#1b6ac0" }
                GradientStop { position: 1; color: "#123564" }
            }

            SandboxText {
                objectName: "countdown"
                anchors.centerIn: parent
                text: advert.isRunning ? advert.secondsLeft : advert.isRewarded ? "BİTTİ" : "REKLAM"
                color: "white"
                font { pixelSize: advert.isRunning ? 320 : 150; bold: true }
            }
        }
        SandboxText {
            width: rows.width
            text: advert.isRunning ? "Ödülü kazanmak için sonuna kadar izle."
                                   : advert.isRewarded ? "Ödülü kazandın!" : "Bu bir deneme reklamıdır."
        }
        SandboxButton {
            objectName: "close"
            width: rows.width
            primary: !advert.isRunning
            text: advert.isRunning ? "Ödülsüz kapat" : advert.isRewarded ? "Ödülü al" : "Oyuna dön"
            onClicked: advert.chosen("close")
        }
    }
}
