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
    spacing: Theme.spaceTight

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
        toolTipText: Tr.t("Settings")
        width: 32
        height: 32
        iconName: "settings"
        iconSize: 22
        onClicked: root.toggleRequested()
    }
}
