import QtQuick
import Duveru.Engine
import Duveru.Core
import Duveru.Gameplay
import Duveru.Progression
import Duveru.Monetisation
import Duveru.Online
import Duveru.App

// The game's one scene: its services, then what it shows from back to front.
Item {
    anchors.fill: parent

    // Services.
    GameDataController {}
    SoundManager { dontDestroyOnLoad: true }
    RemoteConfigController {}
    FirebaseRemoteConfigController {}
    FirebaseEventSender { id: events }
    TimerController { dontDestroyOnLoad: true }
    Downloads {}
    MyAdManager {}
    TimeManager {}
    FraudPreventionHelper {}

    GameManager {
        id: manager
        welcomeScreen: welcome
        shopButton: topBar.shopButton
        settingsButton: topBar.settingsButton
        scoreText: welcome.scoreText
        playButton: welcome.playButton
        dailyPuzzleButton: dailyPuzzle.button
        inviteButton: welcome.inviteButton
        leaderboardButton: welcome.leaderboardButton
        exitConfirmPopUp: popups.exitConfirm
        bonusWordInformPanel: popups.bonusWord
        extraWordInformPanel: popups.extraWord
        secondLevelInfoPanel: popups.secondLevel
    }

    // Screens.
    Sky {}
    SectionPicture { id: background; objectName: "background"; anchors.fill: parent }

    GameplayScreen {
        id: gameplay
        topBar: topBar
        background: background
        dailyBlock: welcome.dailyBlock
        headerHeight: dailyPuzzle.stampBarHeight
        coinLayer: coinLayer
        onBackClicked: manager.Back()
        onMapClicked: {
            events.SendEvent("ce_map_click_game")
            manager.OpenMainLevelPanel()
        }
        onDictionaryClicked: dictionary.controller.OpenDictionaryPanelIngameplay()
        onFinishDictionaryClicked: dictionary.controller.OpenDictionaryPanel()
    }

    CrossPromoPanel {
        parent: gameplay.finishPanel.promotionPlace
        showEvent: "ce_crosspromo_show_levelend"
        clickEvent: "ce_crosspromo_click_levelend"
    }

    WelcomeScreen {
        id: welcome
        onPlayClicked: manager.Play()
        onMapClicked: {
            events.SendEvent("ce_map_click_welcome")
            manager.OpenMainLevelPanel()
        }
        onPassportClicked: passport.controller.OpenPassPortPanel()
        onLeaderboardClicked: manager.OpenLeaderBoard()
        onInviteClicked: account.facebook.OpenFacebookPanel()
        onConnectClicked: account.cloudPanel.offerToConnect()

        SplashLogo { y: 110 }
    }

    LevelMapScreen {
        id: levelMap
        panel.lift: topBar.lift
        onBackClicked: manager.BackButtonOnMainMenuPanel()
        onPassportClicked: passport.controller.OpenPassPortPanel()
    }

    OtherGames { parent: levelMap.footer; rate: account.rate }

    TopBar {
        id: topBar
        objectName: "settingandshoppanel"
        besideBackButton: !welcome.visible
        onSettingsClicked: settings.controller.OpenSettingsPanel()
        onShopClicked: shop.controller.OpenShopPanel()
    }

    // Pop-ups.
    DailyPuzzleScene {
        id: dailyPuzzle
        buttonPlace: welcome.dailyPuzzlePlace
        stampBarPlace: gameplay.panel
        onButtonClicked: manager.PlayDailyPuzzle()
    }
    Passport { id: passport }
    SettingsPopup {
        id: settings
        loginIcon: account.facebook.isLoggedIn ? "logout" : "cloud"
        onLoginClicked: account.facebook.LoginButtonOnSettingsScreen()
        onShareClicked: account.rate.shareMessage()
    }
    PrivacySettingsButton { button: settings.privacyButton; autoLocalization: false }
    DictionaryPanel { id: dictionary; inGameButton: gameplay.dictionaryButton }
    DictionaryTutorialPanel {}
    DailyTasks { welcomePlace: welcome.dailyTasksPlace; gameplayPlace: gameplay.dailyTasksPlace }
    DailyGiftPanel {}
    ScreenPopups { id: popups; manager: manager }
    Shop {
        id: shop
        shopButton: topBar.shopButton
        topBar: topBar
        coinLayer: coinLayer
        onInviteClicked: account.facebook.OpenFacebookPanel()
        onPurchasesRestored: settings.controller.CloseSettingsPanel()
    }
    AdsController { gameplaypanel: gameplay.panel; welcomepanel: welcome.panel; settingandshoppanel: topBar }
    AccountPanels {
        id: account
        loginButton: settings.loginButton
        connectButton: welcome.connectButton
        freeCoinImage: welcome.freeCoinImage
    }

    // Above everything.
    DoNotSellPanel {}
    Node { id: coinLayer; objectName: "coinLayer"; anchors.fill: parent }
    DeveloperOverlay {}
}
