import QtQuick
import Ploq.Catalogue
import Ploq.Shell

// The trending tools in its layer, with the window's settings gear and panel
// (made from components, far from this file's ids: they reach the navigation
// through WindowServices); every showing starts with the panel closed.
TrendingToolsView {
    catalogue: WindowServices.mainAppView.toolCatalogue
    isShownPopOver: WindowServices.mainAppView.navigation.trendingSettingsShown
    settingsGear: Component {
        SettingView {
            onToggleRequested: {
                const navigation = WindowServices.mainAppView.navigation;
                navigation.trendingSettingsShown = !navigation.trendingSettingsShown;
            }
        }
    }
    settingsPanel: Component {
        WindowSettingsPanel {
            onBackRequested: WindowServices.mainAppView.navigation.trendingSettingsShown = false
        }
    }
}
