pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Duveru.Tools

// Chooses the list that the tools work on and the record that is shown, and writes the level files.
ColumnLayout {
    id: panel

    required property AuthoringLists lists
    required property LevelCreatorUI screen

    ComboBox {
        id: choice
        objectName: "listChoice"
        Layout.fillWidth: true
        implicitHeight: 30
        model: panel.lists.titles
        delegate: ItemDelegate {
            required property int index
            required property string modelData

            width: choice.width
            height: 26
            verticalPadding: 0
            text: modelData
            highlighted: index === choice.highlightedIndex
        }
        onActivated: index => panel.lists.choose(index)

        // Not a binding: the box resets its index whenever its model grows.
        Connections {
            target: panel.lists
            function onChosen() { choice.currentIndex = panel.lists.chosenIndex }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        border.color: "#d9dae6"

        ListView {
            id: records
            anchors { fill: parent; margins: 1 }
            clip: true
            // A count, so that the view keeps its place when a record changes.
            model: panel.lists.summaries.length
            currentIndex: panel.screen.shownIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: ItemDelegate {
                required property int index

                objectName: "record" + index
                width: records.width
                height: 26
                verticalPadding: 0
                text: panel.lists.summaries[index] ?? ""
                highlighted: index === panel.screen.shownIndex
                onClicked: panel.screen.showEntry(index)
            }
        }
    }
    GridLayout {
        columns: 2

        ToolAction {
            objectName: "newList"
            Layout.fillWidth: true
            text: "New list of"
            onClicked: panel.lists.addBlankList(count.value)
        }
        ToolNumber { id: count; objectName: "newListSize"; value: 54; to: 999 }
        ToolAction {
            objectName: "writeLevelFiles"
            Layout.fillWidth: true
            text: "Write files from"
            onClicked: panel.lists.writeLevelFiles()
        }
        ToolNumber {
            objectName: "firstNumber"
            value: panel.lists.firstNumber
            onValueModified: panel.lists.firstNumber = value
        }
    }
    ToolMessage { objectName: "writeOutcome"; maximumLineCount: 2; message: panel.lists.outcome }
}
