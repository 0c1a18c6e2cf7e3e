pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Duveru.Tools

RowLayout {
    id: page

    required property AuthoringLists lists
    required property WordListJobs jobs
    readonly property alias screen: editor

    component Edit: ToolAction {
        implicitWidth: 36
        leftPadding: 0
        rightPadding: 0
        font { pixelSize: 16; bold: true }
    }

    spacing: 10

    LevelCreatorUI { id: editor; lists: page.lists; preview: gridPreview; infoText: info }
    LevelCreator { id: generator; lists: page.lists; screen: editor; inputField: input.area; messageText: message }
    GridPreview {
        id: gridPreview
        glg: grid
        emptyCell: "#e4e5ef"
        fullCell: "#3d4380"
        gridCellButtonprefab: Component {
            Rectangle {
                id: cell

                property string letter

                width: gridPreview.cellSize
                height: width
                radius: width / 8

                Text {
                    anchors.centerIn: parent
                    visible: cell.letter !== ""
                    text: cell.letter
                    color: "white"
                    font { family: "Quicksand"; bold: true; pixelSize: Math.max(1, cell.width * 0.6) }
                }
            }
        }
    }

    ColumnLayout {
        // As wide as this where the window is, and narrower in a narrow one.
        Layout.preferredWidth: 340
        Layout.maximumWidth: 340
        Layout.minimumWidth: implicitWidth
        spacing: 8

        ToolGroup {
            Layout.fillHeight: true
            title: "Layout generator"
            columns: 2

            ToolNote {
                Layout.columnSpan: 2
                text: "A puzzle a line, its words between commas, the wheel's word first. "
                    + "Line 1 replaces the grid of the list's first record, and so on."
            }
            ToolTextArea { id: input; objectName: "inputField"; Layout.columnSpan: 2 }
            ToolAction { objectName: "solve"; Layout.fillWidth: true; text: "Lay out"; onClicked: generator.SolvePuzzle() }
            ToolAction { objectName: "printWordBoard"; text: "Log the last board"; onClicked: generator.PrintWordBoard() }
            ToolMessage { id: message; objectName: "messageText"; Layout.columnSpan: 2 }
        }
        ToolGroup {
            title: "The whole list"

            ToolAction {
                objectName: "rewriteCity"
                Layout.fillWidth: true
                text: "Shuffle the wheels, name as Bangkok"
                onClicked: editor.ShuffleAllPuzlesWordsUI()
            }
            ToolAction {
                objectName: "retitleCity"
                Layout.fillWidth: true
                text: "Shuffle the wheels, title as Venice"
                onClicked: editor.ShuffleAllPuzlesWordsSetTitleAndColorUI()
            }
            ToolRow {
                name: "listDictionaryGaps"
                buttonWidth: 100
                text: "Liste Cikar"
                note: "Words that the dictionary lacks → sonikisehirolmayanlar.txt"
                onClicked: page.jobs.FindWordNotIncludeDictionaryUI()
            }
        }
    }

    ToolGroup {
        objectName: "shownPuzzle"
        Layout.fillHeight: true
        title: editor.heading

        ToolNote { objectName: "wordList"; text: editor.wordList; maximumLineCount: 4; elide: Text.ElideRight }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4

                Edit { objectName: "addTop"; text: "+"; onClicked: editor.EnBasaSutunEkle() }
                Edit { objectName: "removeTop"; text: "−"; onClicked: editor.EnBastanSutunSil() }
            }
            Row {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                spacing: 4

                Edit { objectName: "addBottom"; text: "+"; onClicked: editor.EnSonaSutunEkle() }
                Edit { objectName: "removeBottom"; text: "−"; onClicked: editor.EnSondanSutunSil() }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Edit { objectName: "addLeft"; text: "+"; onClicked: editor.EnBasaSatirEkle() }
                Edit { objectName: "removeLeft"; text: "−"; onClicked: editor.EnBastanSatirSil() }
            }
            Column {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 4

                Edit { objectName: "addRight"; text: "+"; onClicked: editor.EnSonaSatirEkle() }
                Edit { objectName: "removeRight"; text: "−"; onClicked: editor.EnSondanSatirsil() }
            }
            Grid {
                id: grid
                objectName: "preview"
                // The cells are sized without the gaps between them, so they may reach a tenth further.
                anchors { top: parent.top; topMargin: 38; horizontalCenter: parent.horizontalCenter }
                width: (parent.width - 88) / 1.1
                height: (parent.height - 76) / 1.1
                columns: gridPreview.columns
                spacing: gridPreview.cellSize / 10
                leftPadding: (width + spacing - columns * (gridPreview.cellSize + spacing)) / 2
                onWidthChanged: gridPreview.fitCells()
                onHeightChanged: gridPreview.fitCells()
            }
        }
        ToolMessage { id: info; objectName: "authoringInfo" }
        RowLayout {
            ToolAction {
                objectName: "solveAgain"
                text: "Lay out again"
                enabled: !editor.trying
                onClicked: editor.SolveAgain()
            }
            ToolAction { objectName: "wordUse"; text: "Word use"; onClicked: editor.PrintPuzlesInfoUI() }
            ToolAction { objectName: "showPuzzle"; text: "Redraw"; onClicked: editor.ShowPuzzle() }
            Item { Layout.fillWidth: true }
            ToolAction { objectName: "nextPuzzle"; text: "Next puzzle"; onClicked: editor.NextPuzzle() }
        }
    }
}
