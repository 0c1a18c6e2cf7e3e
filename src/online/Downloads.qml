import QtQuick
import Duveru.Online

// The services that talk to web servers in the background.
Item {
    InternetConnectionChecker { dontDestroyOnLoad: true }
    CrossPromoController { dontDestroyOnLoad: true }
    ImageDownloader { dontDestroyOnLoad: true }
    RemoteImageDownloader { dontDestroyOnLoad: true }
}
