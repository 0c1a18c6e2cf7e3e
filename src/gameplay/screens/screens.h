#pragma once

/// What the player is looking at. The back key is dispatched on it.
enum class Screens {
    Gameplayscreen,
    WelcomeScreen,
    MainLevelScreen,
    SubLevelScreen,
    SettingsPanel,
    ShopPanel,
    RatePanel,
    WatchPanel,
    DialogAdPanel,
    DictionaryPanelMain,
    DictionaryPanelSub,
    DictionaryTutorialPanel,
    FacebookInvitePanel,
    DontLikeAdsPanel,
    LevelFinishPanel,
    OfferWallScreen,
    PickUpHintScreen,
    DailyPuzzleFinsihScreen,
    PassportPanel,
    BayramPanel,
    DailyTaskScreen,
    LevelFinishPanelNew,
    QuotaMainLevelScreen,
    QuotaSubLevelScreen,
    ExitConfirmPopUp,
};

/// Where the back key leads from a level.
enum class PreviousScreen { WellcomeScreen, MainLevelScreen, SubLevelScreen };
