import QtQuick
import Duveru.Engine
import Duveru.Gameplay

Node {
    id: panel

    required property RadialLayout letters
    // The captions stand above this height.
    required property real captionsBottom

    objectName: "tutorial"
    anchors.fill: parent

    SpeechBubble {
        id: first
        objectName: "text1"
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.captionsBottom - height
        visible: false
        format: Text.StyledText
        text: "Parmağını harflerin üzerinde kaydırarak <font color=\"#f2545b\">MAÇ</font> kelimesini oluştur!"
    }
    SpeechBubble {
        id: second
        objectName: "text2"
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.captionsBottom - height
        format: Text.StyledText
        text: "Harika! Şimdi de <font color=\"#f2545b\">ÇAM</font> kelimesini oluştur!"
    }
    Hand { id: hand; objectName: "hand" }

    TutorialController { tutorialPanel: panel; pointer: hand; letterContainer: panel.letters; text1: first; text2: second }
}
