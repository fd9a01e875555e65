import QtQuick
import Ploq.Shell

// The settings panel over a tool screen.
WindowSettingsPanel {
    objectName: "toolSettingsPanel"
    onBackRequested: WindowServices.mainAppView.navigation.toolSettingsShown = false
}
