import QtQuick
import Ploq.Chat
import Ploq.Shell

// The settings panel over the home screen.
WindowSettingsPanel {
    id: panel

    readonly property NavigationState navigation: panel.mainAppView ? panel.mainAppView.navigation : null

    objectName: "homeSettingsPanel"
    onBackRequested: panel.navigation.isShownPopOver = false
}
