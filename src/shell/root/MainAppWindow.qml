import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Chat
import Ploq.Shell

// The main window: the launch splash for its 1.5 s, then the split view.
// All decisions live in MainAppView; this file only binds.
ApplicationWindow {
    id: window

    required property MainAppView mainAppView
    readonly property NavigationState navigation: mainAppView.navigation

    width: 1250
    height: 700
    minimumWidth: 1250
    minimumHeight: 700
    visible: true
    title: "Ploq"
    color: Theme.customBackgroundColor

    Component.onCompleted: window.mainAppView.onAppear()

    AppCommands {
        quitController: window.mainAppView.quitController
        onDocumentationRequested: window.mainAppView.openDocumentation()
    }

    LaunchScreenView {
        id: splash
        objectName: "launchScreen"
        anchors.fill: parent
        opacity: window.navigation.shouldDisplayHomeView ? 0 : 1
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 350; easing.type: Easing.InOutQuad }
        }
    }

    Loader {
        id: content
        objectName: "splitViewLoader"
        anchors.fill: parent
        active: window.navigation.shouldDisplayHomeView
        opacity: active ? 1 : 0
        sourceComponent: MainSplitView {
            mainAppView: window.mainAppView
        }
        Behavior on opacity {
            NumberAnimation { duration: 350; easing.type: Easing.InOutQuad }
        }
    }
}
