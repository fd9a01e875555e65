import QtQuick
import Ploq.Catalogue
import Ploq.Shell

// The trending tools in its layer, with the window's settings gear and panel;
// every showing starts with the panel closed.
TrendingToolsView {
    catalogue: WindowServices.mainAppView.toolCatalogue
    isShownPopOver: WindowServices.trendingPopOverShown
    settingsGear: Component {
        SettingView { onToggleRequested: WindowServices.trendingPopOverShown = !WindowServices.trendingPopOverShown }
    }
    settingsPanel: Component {
        WindowSettingsPanel { onBackRequested: WindowServices.trendingPopOverShown = false }
    }
    Component.onCompleted: WindowServices.trendingPopOverShown = false
}
