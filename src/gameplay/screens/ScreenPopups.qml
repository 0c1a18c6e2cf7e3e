import QtQuick
import Duveru.Ui
import Duveru.Gameplay

// The pop-ups of the screen controller.
Item {
    id: popups

    required property GameManager manager
    readonly property alias exitConfirm: exitConfirm
    readonly property alias bonusWord: bonusWord
    readonly property alias extraWord: extraWord
    readonly property alias secondLevel: secondLevel

    anchors.fill: parent

    NoticePopup {
        id: bonusWord
        objectName: "bonusWordInform"
        title: "BONUS KELİME"
        text: "Altınlı kutularda bir bonus kelime saklı. Onu bul, bütün altınlar senin olsun!"
        onCloseClicked: popups.manager.CloseBonusWordInformPanel()

        Row {
            anchors.centerIn: parent
            spacing: 12

            Repeater {
                model: 4

                LetterTile {
                    width: 150
                    color: Theme.card

                    Picture { anchors.centerIn: parent; width: 100; height: 100; name: "coin" }
                }
            }
        }
    }
    NoticePopup {
        id: extraWord
        objectName: "extraWordInform"
        title: "EKSTRA KELİME"
        text: "Bulmacada olmayan bir kelime buldun! Ekstra kelimeler kesende birikir; "
              + "yeni bir bulmacayı bitirince her biri 1 altın kazandırır."
        onCloseClicked: popups.manager.CloseExtraWordInformPanel()

        Row {
            anchors.centerIn: parent
            spacing: 40

            Box {
                width: 220
                height: 220
                radius: 110
                color: Theme.blue

                Picture { anchors.centerIn: parent; width: 150; height: 150; name: "bag" }
            }
            Picture { y: 70; width: 80; height: 80; name: "forward"; color: Theme.groove }
            Picture { width: 220; height: 220; name: "coin_pack_1" }
        }
    }
    NoticePopup {
        id: secondLevel
        objectName: "secondLevelInform"
        title: "YOLCULUK BAŞLIYOR"
        text: "Bulmacaları çöz, şehir şehir dünyayı gez! Takılırsan ampule dokun, sana bir harf açsın."
        onCloseClicked: popups.manager.CloseSecondLevelInformPanel()

        Row {
            anchors.centerIn: parent
            spacing: 70

            Picture { width: 230; height: 230; name: "globe" }
            Picture { width: 230; height: 230; name: "bulb" }
        }
    }
    Popup {
        id: exitConfirm
        objectName: "exitConfirm"
        title: "ÇIKIŞ"
        contentHeight: 340
        onCloseClicked: popups.manager.CloseExitConfirmPopUp()

        Caption {
            width: parent.width
            height: 170
            text: "Oyundan çıkmak istediğine emin misin?"
            font.pixelSize: 48
            wrapMode: Text.Wrap
        }
        PillButton {
            objectName: "quit"
            anchors.bottom: parent.bottom
            width: 400
            color: Theme.blue
            text: "EVET"
            onClicked: popups.manager.QuitGame()
        }
        PillButton {
            objectName: "stay"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 400
            text: "HAYIR"
            onClicked: popups.manager.CloseExitConfirmPopUp()
        }
    }
}
