import QtQuick
import QtQuick.Layouts
import Duveru.Tools

RowLayout {
    id: page

    required property LevelCreatorUI screen
    readonly property alias tester: puzzleTester

    component Check: ToolRow { buttonWidth: 220 }

    spacing: 10

    PuzzleTester { id: puzzleTester; screen: page.screen }

    ColumnLayout {
        Layout.preferredWidth: 470
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignTop
        spacing: 8

        ToolGroup {
            title: "The level assets, as they are on the disk"

            Check {
                name: "listRegularWords"
                text: "Liste Cikar"
                note: "→ AllPuzzleWords.txt"
                onClicked: puzzleTester.printRegularWords()
            }
            Check {
                name: "listDailyWords"
                text: "Liste Cikar"
                note: "→ DailyPuzzlesWords.txt"
                onClicked: puzzleTester.printDailyWords()
            }
            Check {
                name: "runAllTests"
                text: "Run All Tests"
                note: "The eleven checks"
                onClicked: puzzleTester.testRegularLevels()
            }
            Check {
                name: "runDailyTests"
                text: "Run All Tests For DailyPuzzles"
                note: "Three of the checks still look at the regular levels"
                onClicked: puzzleTester.testDailyPuzzles()
            }
            Check {
                name: "checkMetaData"
                text: "Print meta data"
                note: "The check of names and colours alone"
                onClicked: puzzleTester.testMetaData()
            }
            Check {
                name: "writeMetaData"
                text: "Print meta data"
                note: "→ PuzzleMetaDataInfos.txt"
                onClicked: puzzleTester.PuzzleMetaDataInfos()
            }
        }
        ToolGroup {
            title: "More"

            Check {
                name: "runShortDailyTests"
                text: "Short run for daily puzzles"
                note: "Without bonus words and names"
                onClicked: puzzleTester.testDailyPuzzlesBriefly()
            }
            Check {
                name: "reloadAssets"
                text: "Load the assets again"
                note: "A run does this by itself"
                onClicked: puzzleTester.LoadAllpuzzles()
            }
            Check {
                name: "printBoard"
                text: "Log the shown board"
                note: "How many words cover each cell"
                onClicked: puzzleTester.printShownBoard()
            }
            Check {
                name: "togglePositions"
                text: "Position overlay"
                note: "In place of the report, or back"
                onClicked: positions.visible = !positions.visible
            }
        }
    }
    ToolTextArea {
        objectName: "report"
        visible: !positions.visible
        area { readOnly: true; text: puzzleTester.result; placeholderText: "The report"; font.family: "monospace" }
    }
    PositionOverlay { id: positions; Layout.fillWidth: true; Layout.fillHeight: true; visible: false }
}
