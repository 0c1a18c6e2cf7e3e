import QtQuick
import Duveru.Ui
import Duveru.Progression

// The settings. Children are further buttons, which join those below the switches.
Popup {
    id: popup

    default property alias moreButtons: buttons.data
    readonly property alias controller: settings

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

    content: Column {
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
                Box {
                    x: reminders.isOn ? parent.width - width : 0
                    y: 2
                    width: 104
                    height: 104
                    radius: 52
                    lip: 8
                    color: reminders.isOn ? Theme.green : Theme.softInk

                    Picture { id: bell; anchors.centerIn: parent; width: 64; height: 64 }
                }
            }
        }
        Grid {
            id: buttons
            columns: 2
            spacing: 24
            topPadding: 16

            SettingsButton { objectName: "contact"; icon: "mail"; text: "Bize Yaz"; onClicked: settings.ContactUs() }
            SettingsButton { objectName: "twitter"; icon: "heart"; text: "Takip Et"; onClicked: settings.OnClick_TwitterButton() }
        }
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
            notificatonImage: bell
        }
    }
}
