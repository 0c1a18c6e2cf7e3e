#pragma once

#include "ui/meter_node.h"
#include "ui/picture.h"
#include "ui/popup_node.h"

enum class Screens;

/// The settings pop-up: the volumes, the reminder switch, and the ways to reach the game's makers.
class SettingsController : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PopupNode, settingsPanel, SettingsPanel)

    SCENE_REF(MeterNode, musicSlider, musicSlider)
    SCENE_REF(MeterNode, soundSlider, soundSlider)
    SCENE_REF(Picture, musicHandleImage, musicHandleImage)
    SCENE_REF(Picture, soundHandleImage, soundHandleImage)
    SCENE_REF(Picture, notificatonImage, NotificatonImage)

    // The pictures of the handles and of the switch.
    SCENE_VALUE(QString, musicOn, MusicOn, "music")
    SCENE_VALUE(QString, musicOff, MusicOff, "music_off")
    SCENE_VALUE(QString, soundOn, SoundOn, "sound")
    SCENE_VALUE(QString, soundOff, SoundOff, "sound_off")
    SCENE_VALUE(QString, notificationOn, NotificationOn, "bell")
    SCENE_VALUE(QString, notificationOff, NotificationOff, "bell_off")

    Q_PROPERTY(int allowNotification MEMBER AllowNotification NOTIFY allowNotificationChanged)

public:
    /// The one that woke last.
    static inline QPointer<SettingsController> instance;

    Q_INVOKABLE void OpenSettingsPanel();
    /// Does nothing to a panel that is not open.
    Q_INVOKABLE void CloseSettingsPanel();
    const PopupNode* panel() const { return SettingsPanel; }

    Q_INVOKABLE void OnMusicSliderChange();
    Q_INVOKABLE void OnSoundSliderChange();
    Q_INVOKABLE void ToggleNotificaton();

    Q_INVOKABLE void OpenTermsAndConditions();
    Q_INVOKABLE void OpenPrivacyPolicy();
    Q_INVOKABLE void ContactUs();
    Q_INVOKABLE void OnClick_TwitterButton();
    Q_INVOKABLE void ShopButtonOnSettings();
    static void OpenURL(const QUrl& address);

    /// 1 while reminders are allowed.
    int AllowNotification = 1;

signals:
    void allowNotificationChanged();

protected:
    void wake() override { instance = this; }
    void start() override { InitNotificaton(); }
    void onPause(bool paused) override;

private:
    void InitNotificaton();
    void showVolumes();
    void giveBackScreen();
    Routine openProfile();

    /// The screen under the panel.
    Screens currentScreen{};
    bool _bTwitterButtonPressed = false;
    bool _leftApp = false;
};
