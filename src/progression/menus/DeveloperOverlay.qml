import QtQuick
import Duveru.Ui
import Duveru.Progression

// What `UIManager` shows when a developer asks for it.
Item {
    anchors.fill: parent

    Item { id: grid; objectName: "debugGrid" }
    PillButton {
        id: notice
        objectName: "comingSoon"
        anchors.centerIn: parent
        width: 800
        visible: false
        color: Theme.coral
        onClicked: manager.hideComingSoon()
    }
    UIManager {
        id: manager
        comingSoonPopup: notice
        debugGrid: grid
        debugButton: Component {
            PillButton { width: 108; height: 108; color: Theme.blue }
        }
    }
}
