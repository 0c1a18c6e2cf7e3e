/*
 * Runs the settings panel: it opens and closes it, passes slider moves on to the sound, stores the
 * reminder switch, and opens pages and mail. While open, the panel takes the place of the active
 * screen, and currentScreen keeps the one to give back, so a way of closing it has to call
 * giveBackScreen. The volumes live in the sound object, and showVolumes copies them to the sliders
 * and pictures. The profile button works with onPause to tell whether another app has opened.
 */
#include "progression/menus/settings_controller.h"

#include "core/progress/game_data_controller.h"
#include "core/services/popups.h"
#include "core/services/remote_config_controller.h"
#include "core/services/support_mail.h"
#include "gameplay/screens/game_manager.h"
#include "monetisation/shop/shop_controller.h"
#include "online/account/facebook_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <QCoreApplication>

namespace {
constexpr auto allowNotificationKey = "AllowNotification";

QUrl pageOfWebSite(const QString& path)
{
    // A path with a leading slash replaces the whole path of the base address and keeps its host.
    return platform().settings->url("maker.site").resolved(path);
}
} // namespace

void SettingsController::OpenSettingsPanel()
{
    // A second opening would store the panel itself as the screen to return to.
    if (SettingsPanel->isOpen())
        return;
    currentScreen = std::exchange(gameManager().ActiveScreen, Screens::SettingsPanel);
    showVolumes();
    FacebookController::instance->SetLoginButtonOnSettingsScreen();
    openPopup(SettingsPanel);
    RemoteConfigController::SendFirebaseData("c_settings_open");
}

void SettingsController::CloseSettingsPanel()
{
    // Comes before the check, and changes the screen only while that is still this panel.
    giveBackScreen();
    if (!SettingsPanel->isOpen())
        return;
    closePopup(SettingsPanel).onComplete([] {
        sound().setBgMusicVolume();
        sound().setSoundEffectsVolume();
    });
}

void SettingsController::ShopButtonOnSettings()
{
    SettingsPanel->close(0.3s).onComplete([this] {
        // The shop closes to the screen that it finds, which must not be this hidden panel.
        giveBackScreen();
        shop().OpenShopPanel();
    });
}

void SettingsController::giveBackScreen()
{
    // A level that has ended behind the panel has put its own screen there.
    if (gameManager().ActiveScreen == Screens::SettingsPanel)
        gameManager().ActiveScreen = currentScreen;
}

void SettingsController::showVolumes()
{
    musicSlider->setValue(sound().musicVolumeValue);
    soundSlider->setValue(sound().soundVolumeValue);
    musicHandleImage->setName(sound().musicVolumeValue == 0 ? MusicOff : MusicOn);
    soundHandleImage->setName(sound().soundVolumeValue == 0 ? SoundOff : SoundOn);
}

void SettingsController::OnMusicSliderChange()
{
    // showVolumes writes the stored value back to the slider, so it has to be stored first or the
    // player's move would be lost.
    sound().musicVolumeValue = musicSlider->value();
    sound().setBgMusicVolume();
    showVolumes();
    RemoteConfigController::SendFirebaseData(musicSlider->value() == 0 ? "c_settings_music_off"
                                                                       : "c_settings_music_on");
}

void SettingsController::OnSoundSliderChange()
{
    sound().soundVolumeValue = soundSlider->value();
    sound().setSoundEffectsVolume();
    showVolumes();
    RemoteConfigController::SendFirebaseData(soundSlider->value() == 0 ? "c_settings_sound_off"
                                                                       : "c_settings_sound_on");
}

void SettingsController::ToggleNotificaton()
{
    sound().PlayButtonClick();
    // A missing key counts as 1, so a first toggle stores 0.
    preferences().setInt(allowNotificationKey, preferences().getInt(allowNotificationKey, 1) == 0 ? 1 : 0);
    InitNotificaton();
}

void SettingsController::InitNotificaton()
{
    if (!preferences().hasKey(allowNotificationKey))
        preferences().setInt(allowNotificationKey, 1);
    AllowNotification = preferences().getInt(allowNotificationKey, 1);
    // Runs at the start as well as after a toggle, so a switch that was left off cancels the
    // reminders again.
    if (AllowNotification != 1)
        progress().CancelAllNotifications();
    NotificatonImage->setName(AllowNotification == 1 ? NotificationOn : NotificationOff);
    emit allowNotificationChanged();
}

void SettingsController::OpenURL(const QUrl& address)
{
    platform().device->openUrl(address);
}

void SettingsController::OpenTermsAndConditions()
{
    OpenURL(pageOfWebSite("/terms.html"));
    RemoteConfigController::SendFirebaseData("c_settings_termsofcondtn");
}

void SettingsController::OpenPrivacyPolicy()
{
    OpenURL(pageOfWebSite("/privacy.html"));
    RemoteConfigController::SendFirebaseData("c_settings_policy");
}

void SettingsController::ContactUs()
{
    const Device& device = *platform().device;
    // One call fills all six places in a single pass, so a percent sign in a device's name is not
    // taken for a place.
    openSupportMail(QString("Lütfen mesajınızı buraya yazınız\n\n\n\n________\n\nLütfen burayı değiştirmeyin"
                            "\n\nModel: %1\n\nOS: %2\n\nLanguage: %3\n\nApp Ver: %4\n\nQt Ver: %5\n\nId: %6"
                            "\n\n________")
                        .arg(device.model(), device.operatingSystem(),
                             QLocale::languageToString(QLocale().language()),
                             QCoreApplication::applicationVersion(), qVersion(), device.uniqueIdentifier()));
    CloseSettingsPanel();
    RemoteConfigController::SendFirebaseData("c_settings_support");
}

void SettingsController::OnClick_TwitterButton()
{
    // The exchange gives the old value, so further taps do nothing until onPause reports the
    // return to the game.
    if (!std::exchange(_bTwitterButtonPressed, true))
        run(openProfile());
}

Routine SettingsController::openProfile()
{
    const Settings& settings = *platform().settings;
    _leftApp = false;
    if (const QString scheme = settings.text("links.twitterAppScheme"); !scheme.isEmpty())
        OpenURL(scheme + "://user?screen_name=" + MyEscapeURL(settings.text("links.twitterHandle")));
    // An empty scheme skips the app, and the page then follows after this same wait.
    co_await wait(1s);
    // Still here, so no app has taken the address.
    if (!_leftApp)
        OpenURL(settings.url("links.twitterPage"));
}

void SettingsController::onPause(bool paused)
{
    // Set on leaving and on coming back, so a short trip within the second counts too.
    _leftApp = true;
    if (!paused)
        _bTwitterButtonPressed = false;
}
