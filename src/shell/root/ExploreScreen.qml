import QtQuick
import Ploq.Catalogue
import Ploq.Shell

// The explore screen in its layer, with the window's settings gear and panel;
// every showing starts with the panel closed.
AIExploreView {
    catalogue: WindowServices.mainAppView.toolCatalogue
    isShownPopOver: WindowServices.explorePopOverShown
    settingsGear: Component {
        SettingView { onToggleRequested: WindowServices.explorePopOverShown = !WindowServices.explorePopOverShown }
    }
    settingsPanel: Component {
        WindowSettingsPanel { onBackRequested: WindowServices.explorePopOverShown = false }
    }
    Component.onCompleted: WindowServices.explorePopOverShown = false
}
