import QtQuick
import Ploq.Design
import Ploq.Chat
import Ploq.Shell

// The two columns after the splash: the sidebar, 240 wide, and the detail
// stack. Screens plug into the slots by objectName (see the README).
Item {
    id: root

    required property MainAppView mainAppView
    readonly property NavigationState navigation: mainAppView.navigation

    Rectangle {
        id: sidebarColumn
        objectName: "sidebarColumn"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: 240
        color: Theme.sidebarSurfaceColor

        WindowMenuBar {
            id: menuStrip
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            quitController: root.mainAppView.quitController
            onDocumentationRequested: root.mainAppView.openDocumentation()
        }

        // The history sidebar goes here.
        Item {
            objectName: "sidebarSlot"
            anchors.top: menuStrip.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
        }
    }

    Rectangle {
        id: columnSeparator
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: sidebarColumn.right
        width: 1
        color: Theme.separator
    }

    // The detail stack, bottom to top. The chat home stays under every other
    // layer so its state survives while a tool, panel or result covers it.
    Item {
        id: detail
        objectName: "detailStack"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: columnSeparator.right
        anchors.right: parent.right

        StoreUnavailableNotice {
            id: storeNotice
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            z: 40
            shown: !root.mainAppView.storeAvailable
            reason: root.mainAppView.storeUnavailableReason
            storePath: root.mainAppView.storePath
        }

        // 1: the chat home screen.
        Item {
            objectName: "homeSlot"
            anchors.fill: parent
        }
        // 2: the selected tool screen (Plant Care is a sheet, never a layer).
        DetailLayer {
            objectName: "toolSlot"
            shown: root.navigation.selectedTab !== NavigationState.None
                   && root.navigation.selectedTab !== NavigationState.PlantCare

            WritingToolScreens {
                mainAppView: root.mainAppView
            }
        }
        // 3: the trending list.
        DetailLayer {
            objectName: "trendingSlot"
            shown: root.navigation.trendingTools
        }
        // 4: the explore screen.
        DetailLayer {
            objectName: "exploreSlot"
            shown: root.navigation.onExplorePloqs
        }
        // 5: the tool page of a catalogue tool.
        DetailLayer {
            objectName: "toolPageSlot"
            z: 20
            shown: root.navigation.isShowingToolPromptView
        }
        // 6: an image session's result.
        DetailLayer {
            objectName: "imageResultSlot"
            z: 30
            shown: root.navigation.selectedImageSession !== null
        }
    }
}
