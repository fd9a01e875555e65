import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ploq.Design
import Ploq.Chat

// The chat pane of the window, always at the bottom of the detail stack: its
// toolbar (model button, "Export Chat" or settings) and the chat surface,
// or the settings panel in its place.
Rectangle {
    id: home

    property HomeScreenViewModel homeScreenVM
    property NavigationState navigation
    // The model list; a missing model choice is filled from it.
    property RemoteModelCatalog catalog
    property bool networkConnected: true
    property bool isShowingImageResult: false
    // Places for the surfaces and toolbar pieces built elsewhere.
    property Component settingsPanel
    property Component settingsItem: defaultSettingsItem
    // The document generator's model choice; the model button's pick sets
    // it through `documentPlanPicked`.
    property string documentPlan

    readonly property ChatView chatView: chat
    readonly property bool showsChatToolbar: !!home.navigation && home.navigation.showsChatToolbar
    readonly property bool showsSettingsItem: !home.homeScreenVM
                                              || (!!home.navigation && home.navigation.isShownMathTutor)
                                              || chat.actions.isChatEmpty

    // The window's send path.
    signal sendRequested()
    // The export-format popover's choice: "pdf", "txt" or "doc".
    signal exportRequested(string format)
    signal documentPlanPicked(string displayName)

    objectName: "homeScreenView"
    color: Theme.customBackgroundColor

    onVisibleChanged: {
        if (home.visible)
            chat.focusEditor()
    }

    // The settings panel takes the chat view's place: the view starts over
    // when it comes back, so its greeting types again.
    Connections {
        target: home.navigation
        function onIsShownPopOverChanged(): void {
            if (home.navigation.isShownPopOver)
                chat.greeting.reset()
        }
    }

    ModelChoiceRules {
        homeScreenVM: home.homeScreenVM
        catalog: home.catalog
    }

    DropArea {
        anchors.fill: parent
        onDropped: drop => {
            if (chat.composer.drop(drop.urls))
                drop.acceptProposedAction()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceNone

        RowLayout {
            objectName: "chatToolbar"
            visible: home.showsChatToolbar
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            Layout.leftMargin: Theme.spaceCard
            Layout.rightMargin: Theme.spaceControl
            spacing: Theme.spaceGroup

            RowLayout {
                visible: !!home.navigation && home.navigation.isShownMathTutor
                spacing: Theme.spaceGroup
                IconButton {
                    objectName: "mathTutorBackButton"
                    toolTipText: Tr.t("Back")
                    iconName: "arrow-left"
                    onClicked: home.navigation.isShownMathTutor = false
                }
                AppText {
                    textStyle: AppText.Headline
                    text: Tr.t("Math Tutor")
                }
            }
            ModelPickerButton {
                visible: !home.navigation || !home.navigation.isShownMathTutor
                homeScreenVM: home.homeScreenVM
                catalog: home.catalog
                documentPlan: home.documentPlan
                onDocumentPlanPicked: name => home.documentPlanPicked(name)
            }

            Item { Layout.fillWidth: true }

            Loader {
                id: settingsItemLoader
                visible: home.showsSettingsItem
                sourceComponent: home.settingsItem
            }
            Connections {
                target: settingsItemLoader.item
                ignoreUnknownSignals: true
                // The default item: a plain settings button.
                function onClicked(): void {
                    if (home.navigation)
                        home.navigation.isShownPopOver = true
                }
            }
            ExportChatButton {
                visible: !home.showsSettingsItem
                busy: chat.actions.exportBusy
                onDownload: format => home.exportRequested(format)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ChatView {
                id: chat
                objectName: "chatView"
                anchors.fill: parent
                visible: !home.navigation || !home.navigation.isShownPopOver
                homeScreenVM: home.homeScreenVM
                navigation: home.navigation
                networkConnected: home.networkConnected
                isShowingImageResult: home.isShowingImageResult
                onSendRequested: home.sendRequested()
            }

            Loader {
                anchors.fill: parent
                active: !!home.navigation && home.navigation.isShownPopOver && !!home.settingsPanel
                sourceComponent: home.settingsPanel
            }
        }
    }

    Component {
        id: defaultSettingsItem
        IconButton {
            objectName: "settingsButton"
            toolTipText: Tr.t("Settings")
            iconName: "settings"
        }
    }

    ChatAlert {
        objectName: "internetAlert"
        title: "Internet Unavailable"
        message: "An active internet connection is required to proceed further."
        visible: !!home.navigation && home.navigation.internetLostAlert
        onClosed: home.navigation.internetLostAlert = false
    }
    ChatAlert {
        objectName: "sendFailedAlert"
        title: "Message Not Sent"
        message: "The server could not be reached. Your message is back in the text field: check your connection and send it again."
        visible: !!home.homeScreenVM && home.homeScreenVM.sendFailedAlert
        onClosed: home.homeScreenVM.sendFailedAlert = false
    }
    ChatAlert {
        objectName: "speechEngineMissingAlert"
        title: "Read Aloud Unavailable"
        message: "Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it."
        visible: !!home.homeScreenVM && home.homeScreenVM.speechEngineMissingAlert
        onClosed: home.homeScreenVM.speechEngineMissingAlert = false
    }
    ChatAlert {
        objectName: "fileTooLargeAlert"
        title: "File too large"
        message: "The selected file exceeds the 10MB limit."
        visible: !!home.homeScreenVM && home.homeScreenVM.fileErrorAlert
        onClosed: home.homeScreenVM.fileErrorAlert = false
    }
    ChatAlert {
        objectName: "protectedPdfAlert"
        title: "Protected PDF File."
        message: "This file is password protected and cannot be accessed. Please upload an different File."
        visible: !!home.homeScreenVM && home.homeScreenVM.protectedPDFAlert
        onClosed: home.homeScreenVM.protectedPDFAlert = false
    }
}
