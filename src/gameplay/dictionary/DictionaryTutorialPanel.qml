import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Gameplay

NoticePopup {
    id: popup

    objectName: "dictionaryTutorial"
    title: "SÖZLÜK"
    text: "Bulduğun bir kelimenin anlamını mı merak ettin? Parmağını ilk harfinden başlayarak üzerinde kaydır!"
    onCloseClicked: tutorial.CloseDictionaryPanel()

    TileWord {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        word: "ANLAM"
        tileSize: 136

        Node { id: firstLetter; x: 68; y: 90 }
        Node { id: lastLetter; x: parent.width - 68; y: 90 }
    }
    Hand { id: hand; objectName: "hand" }

    DictionaryTutorial { id: tutorial; panel: popup; pointer: hand; from: firstLetter; to: lastLetter }
}
