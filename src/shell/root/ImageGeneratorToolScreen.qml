import QtQuick
import Ploq.Design
import Ploq.Imagegen
import Ploq.Shell

// The image generator in the tool layer, with the window's settings gear and panel.
AIImageGeneratorView {
    id: screen

    required property MainAppView mainAppView

    imageGeneratorVM: screen.mainAppView.aiImageGenerationVM
    isConnected: screen.mainAppView.networkMonitor.isConnected
    isShownPopOver: screen.mainAppView.navigation.toolSettingsShown
    language: Localizer.language
    settingsGear: Component {
        ToolSettingsGear {}
    }
    settingsPanel: Component {
        ToolSettingsPanel {}
    }
}
