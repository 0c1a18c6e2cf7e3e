import QtQuick
import Duveru.Ui
import Duveru.Progression

// The settings: switches above, the ways to other places below.
Popup {
    id: popup

    readonly property alias controller: settings
    readonly property alias loginButton: login
    property alias loginIcon: login.icon
    readonly property alias privacyButton: privacy

    signal loginClicked
    signal shareClicked

    component SettingRow: Box {
        property alias text: name.text

        width: 844
        height: 148
        radius: 40
        color: Theme.card

        Caption { id: name; x: 36; height: parent.height }
    }
    component Link: ButtonNode {
        id: link

        width: 422
        height: Theme.touchSize

        Caption {
            anchors.fill: parent
            text: link.text
            color: link.pressed ? Theme.ink : Theme.softInk
            font { pixelSize: 36; underline: true }
        }
    }

    objectName: "settingsPanel"
    title: "AYARLAR"
    contentHeight: rows.height - 24
    onCloseClicked: settings.CloseSettingsPanel()

    Column {
        id: rows
        spacing: 20

        SettingRow {
            text: "Müzik"

            VolumeSlider { id: music; objectName: "music"; x: 256; y: 16; onMoved: settings.OnMusicSliderChange() }
        }
        SettingRow {
            text: "Ses"

            VolumeSlider { id: sound; objectName: "sound"; x: 256; y: 16; onMoved: settings.OnSoundSliderChange() }
        }
        SettingRow {
            text: "Bildirimler"

            ButtonNode {
                id: reminders

                readonly property bool isOn: settings.allowNotification === 1

                objectName: "reminders"
                x: 526
                y: 16
                width: 290
                height: Theme.touchSize
                text: isOn ? "AÇIK" : "KAPALI"
                onClicked: settings.ToggleNotificaton()

                Box { y: 18; width: parent.width; height: 80; radius: 40; color: reminders.isOn ? "#bfe3c2" : Theme.groove }
                Caption { x: reminders.isOn ? 10 : 100; width: 180; height: parent.height; text: reminders.text; font.pixelSize: 34 }
                SettingKnob { id: bell; x: reminders.isOn ? parent.width - width : 0; isOn: reminders.isOn }
            }
        }
        Item { width: 1; height: 1 }
        SettingsButton { id: login; objectName: "login"; width: 844; color: Theme.green; icon: "cloud"; onClicked: popup.loginClicked() }
        Grid {
            columns: 2
            spacing: 24
            rowSpacing: 20

            SettingsButton { objectName: "shop"; icon: "cart"; text: "Mağaza"; onClicked: settings.ShopButtonOnSettings() }
            SettingsButton { objectName: "share"; icon: "share"; text: "Paylaş"; onClicked: popup.shareClicked() }
            SettingsButton { objectName: "contact"; icon: "mail"; text: "Bize Yaz"; onClicked: settings.ContactUs() }
            SettingsButton { objectName: "twitter"; icon: "heart"; text: "Takip Et"; onClicked: settings.OnClick_TwitterButton() }
        }
        SettingsButton { id: privacy; objectName: "privacySettings"; width: 844; icon: "shield_privacy"; text: "Gizlilik Ayarları" }
        Row {
            Link { objectName: "terms"; text: "Kullanım Koşulları"; onClicked: settings.OpenTermsAndConditions() }
            Link { objectName: "privacyPolicy"; text: "Gizlilik Politikası"; onClicked: settings.OpenPrivacyPolicy() }
        }

        SettingsController {
            id: settings
            settingsPanel: popup
            musicSlider: music
            soundSlider: sound
            musicHandleImage: music.handleImage
            soundHandleImage: sound.handleImage
            notificatonImage: bell.picture
        }
    }
}
