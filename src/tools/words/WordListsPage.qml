import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Duveru.Tools

ScrollView {
    id: page

    required property AuthoringLists lists
    readonly property alias jobs: batch

    contentWidth: availableWidth

    RowLayout {
        id: columns

        // Both columns as wide, as far as the room allows: a narrow window takes from the one that can spare it.
        readonly property real columnWidth: Math.max(left.implicitWidth, right.implicitWidth)

        width: page.availableWidth
        spacing: 10

        FileManager { id: chain }
        WordListJobs { id: batch; lists: page.lists }

        ColumnLayout {
            id: left
            Layout.preferredWidth: columns.columnWidth
            Layout.minimumWidth: implicitWidth
            Layout.alignment: Qt.AlignTop
            spacing: 8

            ToolGroup {
                title: "From raw lists to sub-word lists"

                ToolRow {
                    name: "merge"
                    text: "1. Merge"
                    note: "tr1.txt, tr2.txt → MergedList.txt"
                    onClicked: chain.MergeTwoFileUI()
                }
                ToolRow {
                    name: "clean"
                    text: "2. Clean"
                    note: "→ MergedAndFilteredWordList.txt"
                    onClicked: chain.DeleteKesmeisatertiolanlarWordsUI()
                }
                RowLayout {
                    Label { Layout.preferredWidth: 173; text: "Word length" }
                    ToolNumber { objectName: "len"; value: chain.len; onValueModified: chain.len = value }
                }
                ToolRow {
                    name: "oneLength"
                    text: "3. One length"
                    note: `→ Word${chain.len}.txt`
                    onClicked: chain.Find4WordsUI()
                }
                ToolRow {
                    name: "subWordLists"
                    text: "4. Sub-word lists"
                    note: `→ LListof${chain.len}Word.txt`
                    onClicked: chain.CreateNewFile()
                }
                ToolRow {
                    name: "compare"
                    text: "Compare"
                    note: "tr1.txt with tr2.txt, a pair of lines a frame"
                    onClicked: chain.MergeTwoFileAndFind37WordsUI()
                }
            }
            ToolGroup {
                title: "Jobs with fixed files"

                ToolRow {
                    name: "setExtraWords"
                    text: "Extra words"
                    note: "ikisehirtumkelimeler.txt → ikisehirtumkelimelerout.txt"
                    onClicked: batch.SetExtraWords()
                }
                ToolRow {
                    name: "fileDictionaryGaps"
                    text: "Dictionary gaps"
                    note: "amsterdamvehongkongbutunhepsi.txt → amsterdamvehongkongdahilolmayanlar.txt"
                    onClicked: batch.FindWordNotIncludeDictionaryFromFile()
                }
                ToolRow {
                    name: "unusedWords"
                    text: "Log unused words"
                    note: "Those of AllWordIntoFile.txt that each wheel spells"
                    onClicked: batch.Test1UI()
                }
            }
        }
        ColumnLayout {
            id: right
            Layout.preferredWidth: columns.columnWidth
            Layout.minimumWidth: implicitWidth
            Layout.alignment: Qt.AlignTop

            ToolGroup {
                title: "Jobs over the chosen list, into the output file"

                RowLayout {
                    Label { text: "Input" }
                    ToolField { id: input; objectName: "inputFile"; text: "input.txt" }
                    Label { text: "Output" }
                    ToolField { id: output; objectName: "outputFile"; text: "output.txt" }
                }
                ToolRow {
                    name: "printWords"
                    text: "Words of each level"
                    note: "Bonus words in brackets"
                    onClicked: batch.PrintAllPuzlesWordsUI(output.text)
                }
                ToolRow {
                    name: "firstWords"
                    text: "First words"
                    note: "One a line"
                    onClicked: batch.CreatePuzzleLevelList(output.text)
                }
                ToolRow {
                    name: "allWords"
                    text: "All words"
                    note: "On one line, without repeats"
                    onClicked: batch.AllWordIntoFile(output.text)
                }
                ToolRow {
                    name: "levelNames"
                    text: "Names of the levels"
                    note: "With their sections"
                    onClicked: batch.PrintAllPuzlesInfos(output.text)
                }
                ToolRow {
                    name: "extraWords"
                    text: "Extra words"
                    note: "Those of the input that each level allows"
                    onClicked: batch.FindOtherWords11(input.text, output.text)
                }
                ToolRow {
                    name: "formatWords"
                    text: "Listed words"
                    note: "What the input lists for each first word"
                    onClicked: batch.FormatTurkishWordsUI(input.text, output.text)
                }
                ToolRow {
                    name: "pairWords"
                    text: "Log in pairs"
                    note: "Each level beside the input's word at its place"
                    onClicked: batch.FindOtherWords(input.text, output.text)
                }
                ToolRow {
                    name: "checkNewList"
                    text: "Count uses"
                    note: "NewList.txt → also CheckedWithoutCount.txt"
                    onClicked: batch.CheckNewListUI(output.text)
                }
                ToolRow {
                    name: "subWords"
                    text: "Sub-words"
                    note: "Of the input, from Deleted7extendedlist.txt"
                    onClicked: batch.FindWordsByLengthUI(input.text, output.text)
                }
                ToolRow {
                    name: "deleteWords"
                    text: "Remove words"
                    note: "_7extendedlist.txt less removel_list.txt"
                    onClicked: batch.DeleteWords(output.text)
                }
            }
        }
    }
}
