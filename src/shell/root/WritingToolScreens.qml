import QtQuick
import Ploq.Design
import Ploq.Chat
import Ploq.Writing
import Ploq.Shell

// The writing tools in the tool layer: the screen of the selected tool, with
// the window's settings gear and panel, and its back action through the router.
Item {
    id: root

    required property MainAppView mainAppView
    readonly property NavigationState navigation: mainAppView.navigation
    readonly property int tab: navigation.selectedTab
    property bool isShownPopOver: false

    function back(tab: int) {
        root.isShownPopOver = false;
        root.mainAppView.router.backFromTool(tab);
    }

    anchors.fill: parent
    // Every visit starts with the screen, not its settings.
    onTabChanged: root.isShownPopOver = false

    NetworkMonitor { id: network }

    Component {
        id: gear
        SettingView {
            onToggleRequested: root.isShownPopOver = !root.isShownPopOver
        }
    }
    Component {
        id: panel
        YourSettingsView {
            onBackRequested: root.isShownPopOver = false
        }
    }

    Loader {
        anchors.fill: parent
        active: root.tab === NavigationState.AIBusinessName
        sourceComponent: AIBusinessNameView {
            aiBusinessNameVM: root.mainAppView.aiBusinessNameVM
            homeScreenVM: root.mainAppView.homeScreenVM
            isConnected: network.isConnected
            isShownPopOver: root.isShownPopOver
            settingsGear: gear
            settingsPanel: panel
            onBackRequested: root.back(NavigationState.AIBusinessName)
        }
    }
    Loader {
        anchors.fill: parent
        active: root.tab === NavigationState.AIHumanizer
        sourceComponent: AIHumanizerView {
            aiHumanizerVM: root.mainAppView.aiHumanizerVM
            homeScreenVM: root.mainAppView.homeScreenVM
            navigation: root.navigation
            exports: root.mainAppView.writingExports
            isConnected: network.isConnected
            isShownPopOver: root.isShownPopOver
            settingsGear: gear
            settingsPanel: panel
            onBackRequested: root.back(NavigationState.AIHumanizer)
        }
    }
    Loader {
        anchors.fill: parent
        active: root.tab === NavigationState.AIDocGenerator
        sourceComponent: AIDocGeneratorView {
            aiDocGeneratorVM: root.mainAppView.aiDocGeneratorVM
            homeScreenVM: root.mainAppView.homeScreenVM
            navigation: root.navigation
            exports: root.mainAppView.writingExports
            isConnected: network.isConnected
            isShownPopOver: root.isShownPopOver
            settingsGear: gear
            settingsPanel: panel
            onBackRequested: root.back(NavigationState.AIDocGenerator)
        }
    }
    Loader {
        anchors.fill: parent
        active: root.tab === NavigationState.PasswordGenerator
        sourceComponent: AIPasswordView {
            isShownPopOver: root.isShownPopOver
            settingsGear: gear
            settingsPanel: panel
            onBackRequested: root.back(NavigationState.PasswordGenerator)
        }
    }
}
