import QtQuick
import Ploq.Catalogue
import Ploq.Shell

// The tool page of a catalogue tool in its layer, with the window's settings gear and panel
// (made from components, far from this file's ids: they reach the navigation
// through WindowServices); every showing starts with the panel closed.
ToolPromptView {
    catalogue: WindowServices.mainAppView.toolCatalogue
    isShownPopOver: WindowServices.mainAppView.navigation.toolPageSettingsShown
    settingsGear: Component {
        SettingView {
            onToggleRequested: {
                const navigation = WindowServices.mainAppView.navigation;
                navigation.toolPageSettingsShown = !navigation.toolPageSettingsShown;
            }
        }
    }
    settingsPanel: Component {
        WindowSettingsPanel {
            onBackRequested: WindowServices.mainAppView.navigation.toolPageSettingsShown = false
        }
    }
}
