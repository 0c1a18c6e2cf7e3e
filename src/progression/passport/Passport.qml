import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Progression

// The passport, and the panel that ends the journey.
Item {
    readonly property alias controller: passport

    anchors.fill: parent

    Node {
        id: overlay
        objectName: "passportPanel"

        // 1 while the book is in the middle, and 0 while it is off the screen.
        readonly property real presence: Math.max(0, 1 - Math.abs(book.offset.x) / 1200)

        anchors.fill: parent
        visible: false

        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: wheel => wheel.accepted = true }
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.94 * overlay.presence }

        PassportBook {
            id: book
            objectName: "book"
            anchors { centerIn: parent; horizontalCenterOffset: 10; verticalCenterOffset: -50 }
            // Wholly off the screen it draws nothing, and its pictures are read once it comes into view.
            visible: overlay.presence > 0
            width: front.width
            height: front.height
            cover: front
            leftPageCover: insideCover
            leftPage1: firstLeft
            leftPage2: laterLeft
            nextButton: next
            preButton: previous
            page: Component {
                PassportLeaf {
                    id: page

                    required property int number
                    required property Node above

                    objectName: "page" + number
                    z: -number
                    visible: angleY !== 90 && above.angleY > 0

                    // Between the two lower stamps, which would cover a number in the corner.
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 1050
                        text: page.number
                        color: Theme.softInk
                        font.pixelSize: Theme.smallText
                    }
                }
            }

            PassportLeaf { id: insideCover; picture: "passport_inside"; mirrored: true }
            PassportLeaf { id: firstLeft }
            PassportLeaf { id: laterLeft }
            // What the book shows first as it slides in, so it is read while the passport is closed.
            PassportLeaf { id: front; objectName: "cover"; picture: "passport_cover"; readsAhead: true }
        }
        Node {
            id: buttons
            anchors.fill: book
            opacity: overlay.presence

            CloseButton { onClicked: passport.ClosePassPortPanel() }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 60 }
                spacing: 60

                PillButton { id: previous; objectName: "previous"; width: 240; color: Theme.blue; icon: "back"; onClicked: book.TurnPagePre() }
                PillButton { id: next; objectName: "next"; width: 240; icon: "forward"; onClicked: book.TurnPageNext() }
            }
        }
    }

    Popup {
        id: gameOver
        objectName: "gameOverPanel"
        title: "TEBRİKLER!"
        closable: false
        contentHeight: 940

        Rays { anchors.centerIn: trophy; width: 520; color: Theme.gold }
        Picture { id: trophy; anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 320; height: 320; name: "trophy" }
        Sparkles { anchors { fill: trophy; leftMargin: -140; rightMargin: -140 } }
        Caption { y: 460; width: parent.width; text: "Dünya turunu tamamladın!"; font.pixelSize: 58 }
        Caption {
            y: 550
            width: parent.width
            text: "Bütün bulmacaları çözdün. Şimdi yolculuğa en baştan çıkabilirsin."
            color: Theme.softInk
            wrapMode: Text.Wrap
        }
        Label {
            id: date
            objectName: "date"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 694
            angle: 3
            size: 50
            color: Theme.coral

            Box { anchors { fill: parent; margins: -10; leftMargin: -30; rightMargin: -30 } radius: 18; color: "transparent"; rim: 5; rimColor: Theme.coral }
        }
        PillButton {
            id: ok
            objectName: "ok"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "TAMAM"
            onClicked: passport.CloseGameoverPanel()
        }
    }

    PassportController {
        id: passport
        overlay: overlay
        passport: book
        stamp: Component { StampPlace {} }
        buttons: buttons
        gameoverpanel: gameOver
        finishDateText: date
        okbutton: ok
    }
}
