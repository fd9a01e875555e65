import QtQuick
import Ploq.Design
import Ploq.Shell
import Ploq.Updates

// The settings gear of every screen's toolbar: asks the screen to toggle its
// settings panel. The update button joins it on the left while an update is
// under way.
Row {
    id: root

    signal toggleRequested()

    height: 32
    spacing: 4

    UpdateAppButton {
        id: updateButton
        visible: AppUpdateManager.showsButton
    }
    Item {
        width: 4
        height: 1
        visible: updateButton.visible
    }

    IconButton {
        objectName: "settingsGear"
        width: 32
        height: 32
        iconName: "settings"
        iconSize: 22
        onClicked: root.toggleRequested()
    }
}
