import QtQuick
import Duveru.Core
import Duveru.Progression

// The game's one scene: its services, then its screens from back to front.
Item {
    anchors.fill: parent

    GameDataController {}
    SoundManager { dontDestroyOnLoad: true }
    RemoteConfigController {}
    FirebaseRemoteConfigController {}
    TimerController { dontDestroyOnLoad: true }
    TimeManager {}
    FraudPreventionHelper {}

    SplashLogo { y: 200 }
    DeveloperOverlay {}
}
