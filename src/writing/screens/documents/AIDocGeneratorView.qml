import QtQuick
import QtQuick.Controls
import Ploq.Design
import Ploq.Writing

// The document generator: the prompt catalogue with the request editor at
// its foot; the document covers both once its first text arrives.
Rectangle {
    id: root

    // The request editor's frame, in from the screen's sides and bottom.
    readonly property int editorInset: 19
    // The request text, in from the frame's left edge.
    readonly property int editorTextInset: 5
    // Room right of the request text for the clear and generate buttons.
    readonly property int editorButtonRoom: 115
    // The clear and generate buttons, in from the frame's right edge.
    readonly property int editorButtonInset: 9
    // The clear button, down from the frame's top.
    readonly property int clearButtonTop: 10
    // The settings panel, down from the screen's top.
    readonly property int settingsPanelTop: 10

    // The request field's corners.
    readonly property int requestRadius: 18
    readonly property int generateSidePadding: 23

    required property AIDocGeneratorViewModel aiDocGeneratorVM
    required property WritingExports exports
    property bool isShownPopOver: false
    property Component settingsGear
    property Component settingsPanel

    signal backRequested()

    objectName: "docGeneratorScreen"
    color: Theme.customBackgroundColor
    Component.onCompleted: {
        requestEditor.focusEditor();
        root.aiDocGeneratorVM.applySession();
        root.aiDocGeneratorVM.installGenerationCallbacks();
    }

    Connections {
        target: root.aiDocGeneratorVM
        function onCurrentChatSessionChanged() {
            root.aiDocGeneratorVM.applySession();
        }
        function onGenerateRefusedOffline() {
            offlineAlert.open();
        }
    }

    WritingToolBar {
        id: toolBar
        anchors.top: parent.top
        anchors.topMargin: Theme.borderWidth
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.isShownPopOver
        title: Tr.t("AI Doc Generator")
        settingsGear: root.settingsGear
        onBackRequested: {
            root.aiDocGeneratorVM.goBack();
            root.backRequested();
        }
    }
    Loader {
        anchors.fill: parent
        anchors.topMargin: root.settingsPanelTop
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
                anchors.leftMargin: root.editorInset
                anchors.rightMargin: root.editorInset
                anchors.bottom: parent.bottom
                anchors.bottomMargin: root.editorInset
                height: Math.max(98, Math.min(146, requestEditor.editor.implicitHeight + 16))
                radius: root.requestRadius
                color: "transparent"
                border.width: 1
                border.color: Theme.separator

                WritingTextEditor {
                    id: requestEditor
                    objectName: "docRequestEditor"
                    anchors.fill: parent
                    anchors.leftMargin: root.editorTextInset
                    anchors.rightMargin: root.editorButtonRoom
                    anchors.topMargin: Theme.spaceTight
                    anchors.bottomMargin: Theme.spaceTight
                    placeholder: Tr.t("Enter your custom request....")
                    text: root.aiDocGeneratorVM.inputGenerateDocPrompt
                    onSubmitted: root.aiDocGeneratorVM.generate()
                    onTextChanged: {
                        if (root.aiDocGeneratorVM.inputGenerateDocPrompt !== text)
                            root.aiDocGeneratorVM.inputGenerateDocPrompt = text;
                    }
                }
                IconButton {
                    objectName: "clearRequestButton"
                    toolTipText: Tr.t("Clear")
                    anchors.top: parent.top
                    anchors.topMargin: root.clearButtonTop
                    anchors.right: parent.right
                    anchors.rightMargin: root.editorButtonInset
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
                    anchors.rightMargin: root.editorButtonInset
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.spaceControl
                    enabled: root.aiDocGeneratorVM.canGenerate
                    topPadding: Theme.spaceGroup
                    bottomPadding: Theme.spaceGroup
                    leftPadding: root.generateSidePadding
                    rightPadding: root.generateSidePadding
                    text: Tr.t("Generate")
                    font.pixelSize: Theme.typeCallout
                    onClicked: root.aiDocGeneratorVM.generate()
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
}
