import QtQuick
import Duveru.Ui
import Duveru.Gameplay

// Dims the welcome screen and takes its taps, so that only the daily puzzle's button is left to press.
ButtonNode {
    id: block

    required property Item button

    objectName: "dailyIntroduction"
    anchors.fill: parent
    visible: false

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.8 }
    SpeechBubble {
        x: block.button.x - 40
        y: block.button.y - height - 70
        width: 860
        text: "Her gün yeni bir bulmaca seni bekliyor! Takvime dokun, pulları yakala, yıldız toplayıp hediyeler kazan."
    }
    Hand { x: block.button.x + block.button.width + 30; y: block.button.y + block.button.height / 2; angle: 80; scale: 1 }
}
