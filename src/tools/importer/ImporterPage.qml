import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Duveru.Tools

ScrollView {
    id: page

    required property AuthoringLists lists
    required property LevelCreatorUI screen
    required property PuzzleTester tester

    component Operation: ToolRow { Layout.columnSpan: 2 }

    contentWidth: availableWidth

    RowLayout {
        id: columns

        // Both columns as wide, as far as the room allows: a narrow window takes from the one that can spare it.
        readonly property real columnWidth: Math.max(left.implicitWidth, right.implicitWidth)

        width: page.availableWidth
        spacing: 10

        LevelImporter {
            id: importer
            lists: page.lists
            screen: page.screen
            tester: page.tester
            fileNameInputField: fileName
            startIndexInputField: startIndex
            puzzelNamesInputField: names
            puzzleColorsInputField: colours
            puzzleLevelNameInputField: prefix
            puzzleUpperLevelInputField: city
            puzzleUpperLeveDispayInputField: cityDisplay
            singlePuzzleWordsInput: singlePuzzle
            dictionaryFileName: wordFile
            newFileInputField: textFile
            infoText: info
            newInfoText: newInfo
            dictionaryInfoText: dictionaryInfo
        }

        ColumnLayout {
            id: left
            Layout.preferredWidth: columns.columnWidth
            Layout.minimumWidth: implicitWidth
            Layout.alignment: Qt.AlignTop
            spacing: 8

            ToolGroup {
                title: "From a JSON level list"
                columns: 2

                Label { text: "JSON file" }
                ToolField { id: fileName; objectName: "fileNameInputField"; placeholderText: "1.json" }
                Label { text: "Start index" }
                ToolField { id: startIndex; objectName: "startIndexInputField"; placeholderText: "The first level file's number" }
                Label { text: "Section titles" }
                ToolField { id: names; objectName: "puzzelNamesInputField"; placeholderText: "Galata,Kız Kulesi" }
                Label { text: "Colours" }
                ToolField { id: colours; objectName: "puzzleColorsInputField"; placeholderText: "#e2543e,#0e8f9c" }
                Label { text: "Section prefix" }
                ToolField { id: prefix; objectName: "puzzleLevelNameInputField"; placeholderText: "istanbul" }
                Label { text: "City" }
                ToolField { id: city; objectName: "puzzleUpperLevelInputField"; placeholderText: "ISTANBUL" }
                Label { text: "Display name" }
                ToolField { id: cityDisplay; objectName: "puzzleUpperLeveDispayInputField"; placeholderText: "İSTANBUL" }
                Operation {
                    name: "import"
                    text: "Import"
                    note: "As a new list, with these names"
                    onClicked: importer.Import()
                }
                Operation {
                    name: "importGrids"
                    text: "Import grids only"
                    note: "Into the chosen list's records, in order"
                    onClicked: importer.ImportOnlyPuzzleWordsMulti()
                }
                Operation {
                    name: "checkFile"
                    text: "Read the file"
                    note: "Only counts its puzzles"
                    onClicked: importer.checkFile()
                }
                Label { text: "One puzzle" }
                ToolField { id: singlePuzzle; objectName: "SinglePuzzleWordsInput"; placeholderText: "A JSON puzzle object" }
                Operation {
                    name: "importGrid"
                    text: "Import this grid"
                    note: "Into the shown puzzle"
                    onClicked: importer.ImportOnlyPuzzleWords()
                }
            }
            ToolMessage { id: info; objectName: "infoText" }
        }
        ColumnLayout {
            id: right
            Layout.preferredWidth: columns.columnWidth
            Layout.minimumWidth: implicitWidth
            Layout.alignment: Qt.AlignTop
            spacing: 8

            ToolGroup {
                title: "From a text file"
                columns: 2

                Label { text: "Text file" }
                ToolField { id: textFile; objectName: "NewFileInputField"; placeholderText: "city.txt" }
                Operation {
                    name: "newImport"
                    text: "Import a city"
                    note: "Seven lines: start index, titles, colours, prefix, city, display name, JSON list"
                    onClicked: importer.NewImport()
                }
                Operation {
                    name: "importDaily"
                    text: "Import daily puzzles"
                    note: "Two lines: start index, JSON list"
                    onClicked: importer.CreateDailyPuzzles()
                }
                ToolMessage { id: newInfo; objectName: "NewInfoText"; Layout.columnSpan: 2 }
            }
            ToolGroup {
                title: "Export"
                columns: 2

                RowLayout {
                    Layout.columnSpan: 2

                    Label { text: "First number" }
                    ToolNumber {
                        objectName: "puzzleStartNo"
                        value: importer.puzzleStartNo
                        onValueModified: importer.puzzleStartNo = value
                    }
                    Label { text: "File" }
                    ToolNumber {
                        objectName: "filenameForExport"
                        value: importer.filenameForExport
                        onValueModified: importer.filenameForExport = value
                    }
                }
                Operation {
                    name: "export"
                    text: "Export the list"
                    note: `→ ${importer.filenameForExport}.json`
                    onClicked: importer.ExportCityPuzzles()
                }
            }
            ToolGroup {
                title: "Words that the dictionary lacks"
                columns: 2

                Label { text: "Word file" }
                ToolField { id: wordFile; objectName: "DictionaryFileName"; placeholderText: "words.txt" }
                Operation {
                    name: "fileGaps"
                    text: "Of the word file"
                    note: "→ OlmayanDuveruler.txt"
                    onClicked: importer.FindWordsNotIncludeDict()
                }
                Operation {
                    name: "levelGaps"
                    text: "Of all regular levels"
                    note: "→ sondortsehirolmayanlar.txt"
                    onClicked: importer.FindWordNotIncludeDictionary()
                }
                ToolMessage { id: dictionaryInfo; objectName: "dictionaryInfoText"; Layout.columnSpan: 2 }
            }
        }
    }
}
