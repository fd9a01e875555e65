import QtQuick
import Ploq.Design
import Ploq.Chat
import Ploq.Shell
import Ploq.Updates

// The main window: the launch splash for its 1.5 s, then the split view.
// All decisions live in MainAppView; this file only binds. A plain Window:
// the controls module loads with the split view, not before the splash.
Window {
    id: appWindow

    required property MainAppView mainAppView
    readonly property NavigationState navigation: mainAppView.navigation

    width: 1250
    height: 700
    minimumWidth: 1250
    minimumHeight: 700
    visible: true
    title: "Ploq"
    color: Theme.customBackgroundColor

    Component.onCompleted: {
        // Before any screen is made: their settings gear and panel reach it.
        WindowServices.mainAppView = appWindow.mainAppView;
        appWindow.mainAppView.onAppear();
    }

    // The commands (and the platform menu module behind them) load after the
    // first frame, so the splash shows sooner.
    Loader {
        id: commands

        function load() {
            if (appWindow.mainAppView.firstFrameShown && commands.status === Loader.Null)
                commands.setSource("AppCommands.qml", {mainAppView: appWindow.mainAppView});
        }

        objectName: "appCommandsLoader"
        Component.onCompleted: commands.load()

        Connections {
            target: appWindow.mainAppView
            function onFirstFrameShownChanged() {
                commands.load()
            }
        }
    }

    LaunchScreenView {
        id: splash
        objectName: "launchScreen"
        anchors.fill: parent
        // Fades out over the split view.
        z: 1
        opacity: appWindow.navigation.shouldDisplayHomeView ? 0 : 1
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 350; easing.type: Easing.InOutQuad }
        }
    }

    // The split view is made when the splash ends, not before.
    Loader {
        id: content

        function showSplitView() {
            if (appWindow.navigation.shouldDisplayHomeView && content.status === Loader.Null)
                content.setSource("MainSplitView.qml", {mainAppView: appWindow.mainAppView})
        }

        objectName: "splitViewLoader"
        anchors.fill: parent
        visible: appWindow.navigation.shouldDisplayHomeView
        opacity: status === Loader.Ready && visible ? 1 : 0
        Component.onCompleted: content.showSplitView()
        Behavior on opacity {
            NumberAnimation { duration: 350; easing.type: Easing.InOutQuad }
        }

        Connections {
            target: appWindow.navigation
            function onShouldDisplayHomeViewChanged() {
                content.showSplitView()
            }
        }
    }

    // Alerts asked for by C++ (the rating question, a failed export).
    AlertHost {}
    // The update pop-up, above every other layer while it is asked for.
    Loader {
        objectName: "updatePopUpLoader"
        anchors.fill: parent
        z: 2
        active: AppUpdateManager.showsPopup && appWindow.navigation.shouldDisplayHomeView
        sourceComponent: Component {
            UpdatePopUpOverlay {}
        }
    }
}
