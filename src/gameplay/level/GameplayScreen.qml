pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Engine
import Duveru.Ui
import Duveru.Core
import Duveru.Gameplay

// A level: the board above, the wheel below, and buttons on both sides of the wheel.
Node {
    id: screen

    required property TopBar topBar
    required property SectionPicture background
    required property Node coinLayer
    required property Node dailyBlock

    readonly property alias panel: area
    readonly property alias finishPanel: finish
    readonly property alias dictionaryButton: dictionary
    // Where the daily tasks put their button.
    readonly property alias dailyTasksPlace: dailyTasks
    // Room between the top bar and the board, for the daily puzzle's stamp bar.
    property real headerHeight: 0

    signal backClicked
    signal mapClicked
    signal dictionaryClicked
    signal finishDictionaryClicked

    // The four rows of side buttons, from the top.
    function rowY(row) { return wheel.y - 120 + row * 208 }

    objectName: "gameplay"
    anchors.fill: parent
    visible: false

    SafeArea {
        id: area
        objectName: "gameplaypanel"

        RoundButton { id: back; objectName: "back"; x: 32; y: 32; scale: 0; icon: "back"; onClicked: screen.backClicked() }
        ButtonNode {
            id: map
            objectName: "map"
            x: 292
            y: 32
            width: 450
            height: Theme.touchSize
            scale: 0
            opacity: interactable ? 1 : Theme.greyedOut
            onClicked: screen.mapClicked()

            Box {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 88
                scale: map.pressed ? 0.95 : 1
                radius: 44
                color: Theme.glass

                Picture { x: 24; y: 18; width: 52; height: 52; name: "map" }
                Label {
                    id: levelName
                    objectName: "levelName"
                    anchors { fill: parent; leftMargin: 86; rightMargin: 24 }
                    color: "white"
                }
            }
        }

        Item {
            anchors { fill: parent; topMargin: Theme.topBarHeight + 10 + screen.headerHeight; bottomMargin: parent.height - wheel.y + 136 }

            BoardView { id: boardView; anchors.centerIn: parent; width: 1000; height: Math.min(parent.height, 1050) }
        }
        LetterWheel {
            id: wheel
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            anchors.bottomMargin: 44 + Math.max(parent.height - 1920, 0) / 4
        }
        Label {
            id: developerHint
            objectName: "hintText"
            anchors.centerIn: wheel
            visible: false
            color: Theme.coral
        }

        Node {
            id: side

            readonly property real rightColumn: width - 40 - Theme.touchSize

            anchors.fill: parent

            VideoOfferButton { id: video; x: 40; y: screen.rowY(0); onClicked: assist.WatchvideoInGame() }
            RoundButton {
                id: shuffle
                objectName: "shuffle"
                x: 40
                y: screen.rowY(1)
                scale: 0
                icon: "shuffle"
                onClicked: wheel.controller.ShuffleLettersLikeWordSpace()
            }
            RoundButton { id: dictionary; objectName: "dictionary"; x: 40; y: screen.rowY(2); icon: "book"; onClicked: screen.dictionaryClicked() }
            RoundButton {
                id: bag
                objectName: "wordBag"
                x: 40
                y: screen.rowY(3)
                scale: 0
                icon: "bag"
                iconShare: 0.72
                textColor: "black"
                onClicked: buttons.ShowExtraWordsPanel()

                Caption { anchors { centerIn: parent; verticalCenterOffset: 14 } text: bag.text; color: bag.textColor; font.pixelSize: 32 }
            }

            HintButton { id: randomHint; objectName: "randomHint"; x: side.rightColumn; y: screen.rowY(0); icon: "bulb" }
            HintButton { id: pickUpHint; objectName: "pickUpHint"; x: side.rightColumn; y: screen.rowY(1); icon: "target_gold" }
            HintButton { id: multiHint; objectName: "multiHint"; x: side.rightColumn; y: screen.rowY(2); icon: "stars" }
            Item { id: dailyTasks; x: side.rightColumn; y: screen.rowY(3); width: Theme.touchSize; height: width }

            PillButton {
                objectName: "solveLevel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.topBarHeight
                width: 240
                visible: levelManager.isTestModeOn
                text: "ÇÖZ"
                onClicked: wordCheck.GameoverDebug()
            }
        }

        Ribbon {
            id: praise
            objectName: "praise"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: wheel.top; verticalCenterOffset: 20 }
            size: 68
        }
        Node { id: flyingLetters; objectName: "flyingLetters"; anchors.fill: parent }
        // Between the two columns of buttons, so that its close button covers no hint.
        WordBagPanel {
            id: bagPanel
            x: 180
            y: bag.y + 40 - height
            width: side.rightColumn - x - 40
            onCloseClicked: buttons.HideExtraWordsPanel()
        }
        Hints {
            randomButton: randomHint
            pickUpButton: pickUpHint
            multiButton: multiHint
            wheelTop: wheel.y
        }
        FirstPlayTutorial { letters: wheel.letters; captionsBottom: wheel.y - 130 }
        FinishPanel {
            id: finish
            onNextClicked: levelManager.OnClickNext()
            onDictionaryClicked: screen.finishDictionaryClicked()
        }
    }

    BlockUIController { letterContainerCanvasGroup: wheel; plate: wheel.plate; dailyBlock: screen.dailyBlock }
    WatchButtonController { id: assist; timeLeft: video.timeLeft }
    LevelManager {
        id: levelManager
        screen: screen
        gamePlayBG: screen.background
        board: boardView.board
        levelEnd: finish.controller
        hintReveal: HintReveal {}
        wordCheck: WordCheck {
            id: wordCheck
            // A dot, or on a coin a ring behind it, which would otherwise hide the coin's star.
            highlightImage: Component {
                Box {
                    property bool aroundCoin: false

                    objectName: "highlight"
                    anchors.centerIn: parent
                    width: parent ? parent.width * (aroundCoin ? 0.76 : 0.2) : 0
                    height: width
                    radius: width / 2
                }
            }
        }
        effects: WordEffects {
            collectedStringPanel: wheel.bubble
            collectedStringObjectsPanel: flyingLetters
            celebrationPanel: praise
            animateletterPrefab: Component {
                LetterTile { width: 84 }
            }
        }
        coins: CoinFlights {
            canvas: screen.coinLayer
            coinposofshop: screen.topBar.shopButton.coin
            coinImageWidth: Component {
                Picture { objectName: "flyingCoin"; width: 80; height: 80; name: "coin" }
            }
        }
        buttons: GameplayButtons {
            id: buttons
            backButton: back
            levelButton: map
            settingsButton: screen.topBar.settingsButton
            shopButton: screen.topBar.shopButton
            wordBagButton: bag
            shuffleButton: shuffle
            watchButtonInGame: video
            sideButtons: side
            levelNameText: levelName
            hintText: developerHint
            extraWordPanel: bagPanel
            letterContainerCanvasGroup: wheel
            letterContainer: wheel.letters
            letterContainerBG: wheel.plate
        }
    }
}
