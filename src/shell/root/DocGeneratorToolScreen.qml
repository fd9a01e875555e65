import QtQuick
import Ploq.Chat
import Ploq.Writing
import Ploq.Shell

// The document generator in the tool layer, with the window's settings gear and panel and its
// back action through the router.
AIDocGeneratorView {
    id: screen

    required property MainAppView mainAppView

    aiDocGeneratorVM: screen.mainAppView.aiDocGeneratorVM
    exports: screen.mainAppView.writingExports
    isShownPopOver: screen.mainAppView.navigation.toolSettingsShown
    settingsGear: Component {
        ToolSettingsGear {}
    }
    settingsPanel: Component {
        ToolSettingsPanel {}
    }
    onBackRequested: screen.mainAppView.router.backFromTool(NavigationState.AIDocGenerator)
}
