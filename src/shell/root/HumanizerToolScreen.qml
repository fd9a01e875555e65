import QtQuick
import Ploq.Chat
import Ploq.Writing
import Ploq.Shell

// The humanizer in the tool layer, with the window's settings gear and panel and its
// back action through the router.
AIHumanizerView {
    id: screen

    required property MainAppView mainAppView

    aiHumanizerVM: screen.mainAppView.aiHumanizerVM
    exports: screen.mainAppView.writingExports
    isShownPopOver: screen.mainAppView.navigation.toolSettingsShown
    settingsGear: Component {
        ToolSettingsGear {}
    }
    settingsPanel: Component {
        ToolSettingsPanel {}
    }
    onBackRequested: screen.mainAppView.router.backFromTool(NavigationState.AIHumanizer)
}
