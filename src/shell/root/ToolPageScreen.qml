import QtQuick
import Ploq.Catalogue
import Ploq.Shell

// The tool page of a catalogue tool in its layer, with the window's settings gear and panel;
// every showing starts with the panel closed.
ToolPromptView {
    catalogue: WindowServices.mainAppView.toolCatalogue
    isShownPopOver: WindowServices.toolPagePopOverShown
    settingsGear: Component {
        SettingView { onToggleRequested: WindowServices.toolPagePopOverShown = !WindowServices.toolPagePopOverShown }
    }
    settingsPanel: Component {
        WindowSettingsPanel { onBackRequested: WindowServices.toolPagePopOverShown = false }
    }
    Component.onCompleted: WindowServices.toolPagePopOverShown = false
}
