import QtQuick
import Ploq.Chat
import Ploq.Writing
import Ploq.Shell

// The password generator in the tool layer, with the window's settings gear
// and panel and its back action through the router.
AIPasswordView {
    id: screen

    required property MainAppView mainAppView

    isShownPopOver: screen.mainAppView.navigation.toolSettingsShown
    settingsGear: Component {
        ToolSettingsGear {}
    }
    settingsPanel: Component {
        ToolSettingsPanel {}
    }
    onBackRequested: screen.mainAppView.router.backFromTool(NavigationState.PasswordGenerator)
}
