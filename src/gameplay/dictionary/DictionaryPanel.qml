pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Ui
import Duveru.Gameplay

// A list of the level's words, and the definition of one of them.
Popup {
    id: popup

    required property ButtonNode inGameButton
    readonly property alias controller: dictionary

    objectName: "dictionaryPanel"
    contentHeight: 980
    onCloseClicked: dictionary.CloseDictionaryPanel()

    ScrollArea {
        id: list
        anchors.fill: parent
        contentHeight: entries.height

        Grid { id: entries; objectName: "entries"; columns: 2; spacing: 20 }
    }
    ScrollArea {
        id: definitionView
        anchors { fill: parent; bottomMargin: back.visible ? back.height + 30 : 0 }
        contentHeight: definition.height

        Label {
            id: definition
            objectName: "definition"
            x: 10
            width: definitionView.width - 36
            wraps: true
            alignment: Text.AlignLeft
        }
    }
    PillButton {
        id: back
        objectName: "Back"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 116
        color: Theme.blue
        icon: "back"
        text: "KELİMELER"
        onClicked: dictionary.Back()
    }

    GridCellClickController {}
    DictionaryController {
        id: dictionary
        dictionaryPanel: popup
        title: popup.heading
        backButton: back
        listView: list
        dictionaryListContent: entries
        definitionView: definitionView
        selectedWordDefinition: definition
        dictionarybutton: popup.inGameButton
        listEntry: Component {
            ButtonNode {
                id: entry
                width: 402
                height: 120
                onClicked: dictionary.OpenDefiniton(text)

                Box { anchors.fill: parent; radius: 32; color: entry.pressed ? Theme.groove : Theme.card }
                Caption { x: 32; height: parent.height; text: entry.text; font.pixelSize: 48 }
                Picture { x: parent.width - 64; y: 38; width: 44; height: 44; name: "forward"; color: Theme.coral }
            }
        }
    }
}
