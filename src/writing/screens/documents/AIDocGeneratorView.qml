import QtQuick
import QtQuick.Controls
import Ploq.Design
import Ploq.Chat
import Ploq.Writing

// The document generator: the prompt catalogue with the request editor at
// its foot; the document covers both once its first text arrives.
Rectangle {
    id: root

    // The request field's corners.
    readonly property int requestRadius: 18
    readonly property int generateSidePadding: 23

    required property AIDocGeneratorViewModel aiDocGeneratorVM
    required property HomeScreenViewModel homeScreenVM
    required property NavigationState navigation
    required property WritingExports exports
    property bool isConnected: true
    property bool isShownPopOver: false
    property Component settingsGear
    property Component settingsPanel
    readonly property bool canGenerate: root.aiDocGeneratorVM.inputGenerateDocPrompt.trim().length > 0
                                        && !root.aiDocGeneratorVM.isGenerating

    signal backRequested()

    function generate() {
        if (!root.canGenerate)
            return;
        if (!root.isConnected) {
            offlineAlert.open();
            return;
        }
        root.navigation.selectedTab = NavigationState.AIDocGenerator;
        root.aiDocGeneratorVM.sendPromptAIDocGenerator();
    }

    function goBack() {
        if (root.homeScreenVM.selectedSession)
            root.homeScreenVM.selectedSession = null;
        root.aiDocGeneratorVM.currentChatSession = null;
        root.aiDocGeneratorVM.title = "";
        root.backRequested();
    }

    function applySession() {
        const session = root.aiDocGeneratorVM.currentChatSession;
        if (session && session.isUsable)
            root.aiDocGeneratorVM.loadSessionMessages(session);
        else if (root.aiDocGeneratorVM.generatedDoc.length > 0)
            root.aiDocGeneratorVM.resetDocGeneratedData();
    }

    objectName: "docGeneratorScreen"
    color: Theme.customBackgroundColor
    Component.onCompleted: {
        requestEditor.focusEditor();
        root.applySession();
        root.aiDocGeneratorVM.installGenerationCallbacks();
    }

    Connections {
        target: root.aiDocGeneratorVM
        function onCurrentChatSessionChanged() {
            root.applySession();
        }
        function onGenerationStarted() {
            selectTabLater.restart();
        }
        function onGenerationCompleted(session: ChatSession) {
            completedLater.session = session;
            completedLater.restart();
        }
    }
    // Both run after the view model's own step has returned, as queued calls would.
    Timer {
        id: selectTabLater
        interval: 0
        onTriggered: root.navigation.selectedTab = NavigationState.AIDocGenerator
    }
    Timer {
        id: completedLater

        property ChatSession session

        interval: 0
        onTriggered: {
            root.homeScreenVM.selectedSession = completedLater.session;
            root.aiDocGeneratorVM.loadSessionMessages(completedLater.session);
            root.navigation.selectedTab = NavigationState.AIDocGenerator;
            completedLater.session = null;
        }
    }
    Connections {
        target: root.exports
        function onSessionSaved() {
            fileSavedAlert.open();
        }
    }

    WritingToolBar {
        id: toolBar
        anchors.top: parent.top
        anchors.topMargin: 1
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.isShownPopOver
        title: Tr.t("AI Doc Generator")
        settingsGear: root.settingsGear
        onBackRequested: root.goBack()
    }
    Loader {
        anchors.fill: parent
        anchors.topMargin: 10
        active: root.isShownPopOver
        sourceComponent: root.settingsPanel
    }

    Item {
        id: content
        anchors.top: toolBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.isShownPopOver

        AIDocPromptsRow {
            id: catalogue
            objectName: "promptsRow"
            anchors.fill: parent
            enabled: !root.aiDocGeneratorVM.isGenerating
            prompts: root.aiDocGeneratorVM.categories
            selectedPrompt: root.aiDocGeneratorVM.inputGenerateDocPrompt
            onPromptChosen: prompt => root.aiDocGeneratorVM.inputGenerateDocPrompt = prompt
        }
        Rectangle {
            id: inputBlock
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: editorFrame.height + 7 + 12
            color: Theme.customBackgroundColor

            Rectangle {
                id: editorFrame
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 19
                anchors.rightMargin: 19
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 19
                height: Math.max(98, Math.min(146, requestEditor.editor.implicitHeight + 16))
                radius: root.requestRadius
                color: "transparent"
                border.width: 1
                border.color: Theme.separator

                WritingTextEditor {
                    id: requestEditor
                    objectName: "docRequestEditor"
                    anchors.fill: parent
                    anchors.leftMargin: 5
                    anchors.rightMargin: 115
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    placeholder: Tr.t("Enter your custom request....")
                    text: root.aiDocGeneratorVM.inputGenerateDocPrompt
                    onSubmitted: root.generate()
                    onTextChanged: {
                        if (root.aiDocGeneratorVM.inputGenerateDocPrompt !== text)
                            root.aiDocGeneratorVM.inputGenerateDocPrompt = text;
                    }
                }
                IconButton {
                    objectName: "clearRequestButton"
                    toolTipText: Tr.t("Clear")
                    anchors.top: parent.top
                    anchors.topMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 9
                    width: 24
                    height: 24
                    visible: root.aiDocGeneratorVM.inputGenerateDocPrompt.length > 0
                    enabled: !root.aiDocGeneratorVM.isGenerating
                    iconName: "x"
                    onClicked: root.aiDocGeneratorVM.inputGenerateDocPrompt = ""
                }
                PrimaryButton {
                    id: generateButton
                    objectName: "generateDocButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 9
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    enabled: root.canGenerate
                    topPadding: Theme.spaceGroup
                    bottomPadding: Theme.spaceGroup
                    leftPadding: root.generateSidePadding
                    rightPadding: root.generateSidePadding
                    text: Tr.t("Generate")
                    font.pixelSize: Theme.typeCallout
                    onClicked: root.generate()
                }
            }
        }
        AIDocResultPanel {
            anchors.fill: parent
            visible: root.aiDocGeneratorVM.generatedDoc.length > 0
            aiDocGeneratorVM: root.aiDocGeneratorVM
            exports: root.exports
        }
    }
    WritingLoadingIndicator {
        objectName: "docLoading"
        anchors.centerIn: parent
        visible: root.aiDocGeneratorVM.isGeneratingLoader || root.aiDocGeneratorVM.isGenerating
    }

    WritingAlert {
        id: offlineAlert
        objectName: "offlineAlert"
        title: Tr.t("Internet Unavailable")
        message: Tr.t("An active internet connection is required to proceed further.")
    }
    WritingAlert {
        id: fileSavedAlert
        objectName: "fileSavedAlert"
        title: Tr.t("File Saved Successfully.")
        message: Tr.t("Your file has been saved successfully, feel free to revisit it anytime.")
    }
}
