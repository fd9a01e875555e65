import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Chat
import Ploq.Shell
import Ploq.History

// The two columns after the splash: the sidebar, 240 wide, and the detail
// stack. Screens plug into the slots by objectName (see the README).
Item {
    id: root

    required property MainAppView mainAppView
    readonly property NavigationState navigation: mainAppView.navigation

    WritingToolHooks {
        id: toolHooks
        humanizer: root.mainAppView.aiHumanizerVM
        businessName: root.mainAppView.aiBusinessNameVM
        docGenerator: root.mainAppView.aiDocGeneratorVM
    }

    Rectangle {
        id: sidebarColumn
        objectName: "sidebarColumn"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: 240
        color: Theme.sidebarBackgroundColor

        WindowMenuBar {
            id: menuStrip
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            quitController: root.mainAppView.quitController
            onDocumentationRequested: root.mainAppView.openDocumentation()
        }

        Item {
            objectName: "sidebarSlot"
            anchors.top: menuStrip.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right

            SideBarPanelView {
                objectName: "sideBarPanelView"
                anchors.fill: parent
                homeScreenVM: root.mainAppView.homeScreenVM
                navigation: root.navigation
                toolHooks: toolHooks
                topInset: Math.max(0, 62 - menuStrip.height)
            }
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

            NetworkMonitor { id: homeNetwork }

            HomeScreenView {
                anchors.fill: parent
                homeScreenVM: root.mainAppView.homeScreenVM
                catalog: root.mainAppView.catalog
                navigation: root.navigation
                networkConnected: homeNetwork.isConnected
                isShowingImageResult: root.mainAppView.showsImageResult
                onExportAnswerRequested: (question, answer, fileName) => FileExporter.exportAsPDF(question, answer, fileName)
                settingsItem: Component {
                    HomeSettingsGear {}
                }
                settingsPanel: Component {
                    HomeSettingsPanel {}
                }
                onSendRequested: root.mainAppView.onSubmitEnterButton()
                onExportRequested: format => root.mainAppView.handleExport(format)
                documentPlan: root.mainAppView.aiDocGeneratorVM.selectedPlan
                onDocumentPlanPicked: name => root.mainAppView.aiDocGeneratorVM.selectedPlan = name
            }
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
            shown: root.mainAppView.showsImageResult
        }
    }

    // A chat exported from the home screen's "Export Chat" was saved: one
    // alert per format, each with the same fixed message.
    ChatAlert {
        objectName: "pdfSavedAlert"
        title: "Chat Saved Successfully"
        message: "Your chat has been saved. Feel free to revisit it whenever you need."
        visible: root.navigation.showPDFFileAlert
        onClosed: root.navigation.showPDFFileAlert = false
    }
    ChatAlert {
        objectName: "txtSavedAlert"
        title: "Chat Saved Successfully"
        message: "Your chat has been saved. Feel free to revisit it whenever you need."
        visible: root.navigation.showTXTFileAlert
        onClosed: root.navigation.showTXTFileAlert = false
    }
    ChatAlert {
        objectName: "docSavedAlert"
        title: "Chat Saved Successfully"
        message: "Your chat has been saved. Feel free to revisit it whenever you need."
        visible: root.navigation.showDocFileAlert
        onClosed: root.navigation.showDocFileAlert = false
    }

    // Help & Support or Open Documentation found no mail program.
    ChatAlert {
        objectName: "noMailProgramAlert"
        title: "No Mail Program"
        message: Tr.t("No mail program is set up. The support address has been copied to the clipboard:") + "\n"
                 + (root.mainAppView.supportLinks ? root.mainAppView.supportLinks.supportEmailAddress : "")
        visible: !!root.mainAppView.supportLinks && root.mainAppView.supportLinks.noMailProgramAlert
        onClosed: root.mainAppView.supportLinks.noMailProgramAlert = false
    }

    // The data-use notice, 1.5 s after the home screen first shows, until the
    // user acknowledges it. Escape and clicks outside do not close it.
    Timer {
        id: noticeDelay
        interval: 1500
        running: true
        onTriggered: {
            if (!root.mainAppView.disclaimer.hasShownDisclaimer)
                notice.open()
        }
    }
    Popup {
        id: notice
        objectName: "dataUseNotice"
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: null
        contentItem: DisclaimerView {
            disclaimer: root.mainAppView.disclaimer
            privacyPolicyURL: root.mainAppView.supportLinks ? root.mainAppView.supportLinks.privacyPolicyURL : ""
            termsOfServiceURL: root.mainAppView.supportLinks ? root.mainAppView.supportLinks.termsOfServiceURL : ""
            onAcknowledged: notice.close()
        }
    }
}
