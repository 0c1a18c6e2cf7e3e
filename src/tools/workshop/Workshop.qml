import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Duveru.Tools

// The scene of the authoring tools.
Pane {
    anchors.fill: parent
    padding: 10
    font.pixelSize: 13
    palette { window: "#f1f2f8"; button: "#dde0f0"; buttonText: "#23264a"; dark: "#3d4380"; light: "#dde0f0" }

    AuthoringLists { id: authoringLists }
    JobProgress { id: progress }

    GridLayout {
        anchors.fill: parent
        columns: 2
        columnSpacing: 10
        rowSpacing: 8

        ListPanel {
            Layout.rowSpan: 2
            Layout.preferredWidth: 270
            Layout.fillWidth: false
            lists: authoringLists
            screen: authoring.screen
        }
        TabBar {
            id: tabs
            Layout.fillWidth: true

            TabButton { objectName: "authoringTab"; implicitHeight: 30; text: "Authoring" }
            TabButton { objectName: "validatorTab"; implicitHeight: 30; text: "Validator" }
            TabButton { objectName: "importerTab"; implicitHeight: 30; text: "Import and export" }
            TabButton { objectName: "wordListsTab"; implicitHeight: 30; text: "Word lists" }
        }
        SplitView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: Qt.Vertical
            handle: Item { implicitHeight: 8 }

            StackLayout {
                objectName: "pages"
                SplitView.fillHeight: true
                currentIndex: tabs.currentIndex
                clip: true

                AuthoringPage { id: authoring; lists: authoringLists; jobs: wordLists.jobs }
                ValidatorPage { id: validator; screen: authoring.screen }
                ImporterPage { lists: authoringLists; screen: authoring.screen; tester: validator.tester }
                WordListsPage { id: wordLists; lists: authoringLists }
            }
            LogPane { SplitView.preferredHeight: 170; SplitView.minimumHeight: 46 }
        }
        RowLayout {
            Layout.columnSpan: 2

            TextInput {
                objectName: "dataFolder"
                Layout.fillWidth: true
                text: "Data folder: " + authoringLists.dataFolder
                color: "#55577a"
                font.pixelSize: 13
                readOnly: true
                selectByMouse: true
                clip: true
            }
            Label { objectName: "jobCaption"; text: progress.caption }
            ProgressBar { objectName: "jobBar"; visible: progress.caption !== ""; value: progress.share }
        }
    }
}
