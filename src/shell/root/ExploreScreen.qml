import QtQuick
import Ploq.Catalogue
import Ploq.Shell

// The explore screen in its layer, with the window's settings gear and panel
// (made from components, far from this file's ids: they reach the navigation
// through WindowServices); every showing starts with the panel closed.
AIExploreView {
    catalogue: WindowServices.mainAppView.toolCatalogue
    isShownPopOver: WindowServices.mainAppView.navigation.exploreSettingsShown
    settingsGear: Component {
        SettingView {
            onToggleRequested: {
                const navigation = WindowServices.mainAppView.navigation;
                navigation.exploreSettingsShown = !navigation.exploreSettingsShown;
            }
        }
    }
    settingsPanel: Component {
        WindowSettingsPanel {
            onBackRequested: WindowServices.mainAppView.navigation.exploreSettingsShown = false
        }
    }
}
