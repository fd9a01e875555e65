import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Chat
import Ploq.Shell
import Ploq.History
import Ploq.Remote
import Ploq.Catalogue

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
        imageGenerator: root.mainAppView.aiImageGenerationVM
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
                chat: root.mainAppView.chatControl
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

        // A layer over the home: the home's controls are out of the Tab
        // order and the keyboard's reach until it is uncovered again.
        readonly property bool homeCovered: toolLayer.shown || trendingLayer.shown || exploreLayer.shown
                                            || toolPageLayer.shown || imageResultLayer.shown
        onHomeCoveredChanged: {
            if (!detail.homeCovered)
                homeView.chatView.focusEditor()
        }

        // 1: the chat home screen.
        Item {
            objectName: "homeSlot"
            anchors.fill: parent
            enabled: !detail.homeCovered

            HomeScreenView {
                id: homeView
                anchors.fill: parent
                homeScreenVM: root.mainAppView.homeScreenVM
                catalog: root.mainAppView.catalog
                navigation: root.navigation
                networkConnected: root.mainAppView.networkMonitor.isConnected
                isShowingImageResult: root.mainAppView.showsImageResult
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
            id: toolLayer
            objectName: "toolSlot"
            shown: root.navigation.selectedTab !== NavigationState.None
                   && root.navigation.selectedTab !== NavigationState.PlantCare

            WritingToolScreens {
                mainAppView: root.mainAppView
            }
        }
        // 3: the trending list.
        DetailLayer {
            id: trendingLayer
            objectName: "trendingSlot"
            shown: root.navigation.trendingTools

            Loader {
                anchors.fill: parent
                active: trendingLayer.shown
                sourceComponent: Component {
                    TrendingScreen {}
                }
            }
        }
        // 4: the explore screen.
        DetailLayer {
            id: exploreLayer
            objectName: "exploreSlot"
            shown: root.navigation.onExplorePloqs

            Loader {
                anchors.fill: parent
                active: exploreLayer.shown
                sourceComponent: Component {
                    ExploreScreen {}
                }
            }
        }
        // 5: the tool page of a catalogue tool.
        DetailLayer {
            id: toolPageLayer
            objectName: "toolPageSlot"
            z: 20
            shown: root.navigation.isShowingToolPromptView

            // Built anew for every opening: no chip shown, no tip, no panel.
            Loader {
                anchors.fill: parent
                active: toolPageLayer.shown
                sourceComponent: Component {
                    ToolPageScreen {}
                }
            }
        }
        // 6: an image session's result.
        DetailLayer {
            id: imageResultLayer
            objectName: "imageResultSlot"
            z: 30
            shown: root.mainAppView.showsImageResult

            ImageResultScreen {
                mainAppView: root.mainAppView
            }
        }
    }

    // The plant photo sheet, while the window asks for it.
    PlantUploadView {
        id: plantSheet
        plantUpload: root.mainAppView.toolCatalogue.plantUpload
        Component.onCompleted: if (root.navigation.isPresentPlantCareView) plantSheet.open()
        Connections {
            target: root.navigation
            function onIsPresentPlantCareViewChanged() {
                if (root.navigation.isPresentPlantCareView)
                    plantSheet.open();
                else
                    plantSheet.close();
            }
        }
    }

    // Whatever the exporter wrote, from whichever screen: the one "saved"
    // alert, for a chat or for a tool's document.
    AppAlert {
        id: savedAlert

        property int saved: FileExporter.Chat

        objectName: "exportSavedAlert"
        textsAreKeys: true
        title: savedAlert.saved === FileExporter.File ? "File Saved Successfully." : "Chat Saved Successfully"
        message: savedAlert.saved === FileExporter.File
                 ? "Your file has been saved successfully, feel free to revisit it anytime."
                 : "Your chat has been saved. Feel free to revisit it whenever you need."
        confirmText: "OK"
        Connections {
            target: FileExporter
            function onSaved(what: int): void {
                savedAlert.saved = what;
                savedAlert.open();
            }
        }
    }

    // The remote promotion, once per version, and the package's one-time
    // disclaimer sheet; their presenters decide when.
    PromotionalAlert {}
    PackageDisclaimerSheet {}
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
            if (root.mainAppView.disclaimer.hasShownDisclaimer)
                root.mainAppView.disclaimer.registerFollowUps()
            else
                notice.open()
        }
    }
    // Modal: nothing beneath takes keys or clicks until it is acknowledged.
    ModalSheet {
        id: notice
        objectName: "dataUseNotice"
        closePolicy: Popup.NoAutoClose
        padding: Theme.spaceNone
        // The sheet itself holds the keyboard: keys typed before the user has
        // read it go nowhere (on the button, a Space would acknowledge it).
        background: SurfaceBackground {
            radius: Theme.radiusCard
            elevation: Theme.elevationSheet
        }
        // Typing goes to the prompt once the notice is gone; the remote
        // follow-ups (the promotional alert among them) wait for it.
        onClosed: {
            homeView.chatView.focusEditor()
            if (root.mainAppView.disclaimer.hasShownDisclaimer)
                root.mainAppView.disclaimer.registerFollowUps()
        }
        // A child rather than the contentItem: the sheet reaches its button
        // by id, which a deferred contentItem would not allow.
        DisclaimerView {
            id: noticeView
            disclaimer: root.mainAppView.disclaimer
            privacyPolicyURL: root.mainAppView.supportLinks ? root.mainAppView.supportLinks.privacyPolicyURL : ""
            termsOfServiceURL: root.mainAppView.supportLinks ? root.mainAppView.supportLinks.termsOfServiceURL : ""
            onAcknowledged: notice.close()
        }
    }
}
