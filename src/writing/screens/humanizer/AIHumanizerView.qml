import QtQuick
import QtQuick.Controls
import Ploq.Design
import Ploq.Writing

// The humanizer: the text to rewrite above, the rewritten text below.
Rectangle {
    id: root

    // Room under the input text for the row of controls at the box's foot.
    readonly property int inputControlsRoom: 55
    // The clear and paste buttons, in from the input box's edges.
    readonly property int inputControlsInset: 10
    // Room under the humanized text for the copy and download row.
    readonly property int outputControlsRoom: 56

    // Between the output's action buttons.
    readonly property int actionSpacing: 10

    required property AIHumanizerViewModel aiHumanizerVM
    required property WritingExports exports
    property bool isShownPopOver: false
    property Component settingsGear
    property Component settingsPanel

    signal backRequested()

    function tryExample() {
        const examples = root.aiHumanizerVM.humanizerExamplePrompts;
        if (examples.length === 0)
            return;
        root.aiHumanizerVM.inputTextHumanizer = Tr.t(examples[Math.floor(Math.random() * examples.length)]);
    }

    objectName: "humanizerScreen"
    color: Theme.customBackgroundColor
    Component.onCompleted: {
        inputEditor.focusEditor();
        root.aiHumanizerVM.installGenerationCallbacks();
    }

    Connections {
        target: root.aiHumanizerVM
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
        title: Tr.t("AI Humanizer")
        settingsGear: root.settingsGear
        onBackRequested: {
            root.aiHumanizerVM.goBack();
            root.backRequested();
        }
    }
    Loader {
        anchors.fill: parent
        active: root.isShownPopOver
        sourceComponent: root.settingsPanel
    }

    // Both boxes share the height below the bar: the output keeps at least
    // 300, the input takes up to 45 % of the rest. A window too short for
    // both scrolls instead of cutting the output off.
    Flickable {
        id: page

        readonly property real fixedHeight: 15 + inputLabel.height + 12 + 22 + outputLabel.height + 12 + 24
        readonly property real boxesHeight: Math.max(0, page.height - page.fixedHeight)

        anchors.top: toolBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.isShownPopOver
        contentWidth: width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: content
            width: page.width

            Item { width: 1; height: 15 }
            SectionLabel {
                id: inputLabel
                text: Tr.t("Input")
                font.family: Theme.fontBold
                font.weight: Font.Bold
            }
            Item { width: 1; height: 12 }
            Rectangle {
                id: inputBox
                x: 24
                width: content.width - 48
                height: Math.max(160, Math.min(page.boxesHeight * 0.45, page.boxesHeight - 300))
                radius: Theme.radiusPanel
                color: "transparent"
                border.width: 1
                border.color: Theme.separator

                WritingTextEditor {
                    id: inputEditor
                    objectName: "humanizerInput"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: inputControls.visible ? inputControls.left : parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: root.inputControlsRoom
                    placeholder: Tr.t("Enter text here...")
                    text: root.aiHumanizerVM.inputTextHumanizer
                    onSubmitted: root.aiHumanizerVM.generate()
                    onTextChanged: {
                        if (root.aiHumanizerVM.inputTextHumanizer !== text)
                            root.aiHumanizerVM.inputTextHumanizer = text;
                    }
                }
                Column {
                    id: inputControls
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    anchors.margins: root.inputControlsInset
                    visible: root.aiHumanizerVM.inputTextHumanizer.length > 0
                    width: 74

                    IconButton {
                        objectName: "clearInputButton"
                        toolTipText: Tr.t("Clear")
                        anchors.right: parent.right
                        width: 28
                        height: 28
                        iconName: "x"
                        enabled: !root.aiHumanizerVM.isGeneratingResponse
                        onClicked: root.aiHumanizerVM.inputTextHumanizer = ""
                    }
                    Item {
                        width: 1
                        height: inputControls.height - 28 - 32
                    }
                    Row {
                        anchors.right: parent.right
                        spacing: Theme.spaceControl
                        HumanizerCopyButton {
                            objectName: "copyInputButton"
                            textToCopy: root.aiHumanizerVM.inputTextHumanizer
                        }
                        IconButton {
                            objectName: "sendHumanizerButton"
                            toolTipText: Tr.t("Send")
                            width: 32
                            height: 32
                            iconName: "circle-arrow-up"
                            iconSize: 26
                            iconColor: Theme.olympicBlueColor
                            enabled: !root.aiHumanizerVM.isGeneratingResponse
                            onClicked: root.aiHumanizerVM.generate()
                        }
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spaceGroup
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.spaceGroup
                    spacing: Theme.spaceGroup
                    visible: root.aiHumanizerVM.inputTextHumanizer.length === 0

                    StarterButton {
                        objectName: "pasteTextButton"
                        text: Tr.t("Paste Text")
                        onClicked: {
                            if (clipboard.canPaste)
                                clipboard.paste();
                        }
                    }
                    StarterButton {
                        objectName: "tryExampleButton"
                        text: Tr.t("Try Example")
                        filled: true
                        onClicked: root.tryExample()
                    }
                }
                // Pastes the clipboard's plain text, replacing the input.
                TextEdit {
                    id: clipboard
                    visible: false
                    textFormat: TextEdit.PlainText
                    onTextChanged: {
                        if (text.length > 0) {
                            root.aiHumanizerVM.inputTextHumanizer = text;
                            clear();
                        }
                    }
                }
            }
            Item { width: 1; height: 22 }
            SectionLabel {
                id: outputLabel
                text: Tr.t("Output")
                font.family: Theme.fontMedium
                font.weight: Font.Medium
            }
            Item { width: 1; height: 12 }
            Rectangle {
                id: outputBox
                objectName: "humanizerOutputBox"
                x: 24
                width: content.width - 48
                height: Math.max(300, page.boxesHeight - inputBox.height)
                radius: Theme.radiusPanel
                color: "transparent"
                border.width: 1
                border.color: Theme.separator
                clip: true

                AppText {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: Theme.spaceCard
                    visible: root.aiHumanizerVM.humanizedText.length === 0
                    text: Tr.t("Result Preview")
                    textStyle: AppText.Callout
                    weight: Font.Normal
                    color: Theme.placeholderText
                }
                StyledTextView {
                    objectName: "humanizedOutput"
                    anchors.fill: parent
                    anchors.margins: Theme.spaceCard
                    anchors.bottomMargin: root.outputControlsRoom
                    text: root.aiHumanizerVM.humanizedText
                }
                Row {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.spaceCard
                    spacing: root.actionSpacing
                    visible: !root.aiHumanizerVM.isGeneratingResponse
                    opacity: root.aiHumanizerVM.humanizedText.length === 0 ? 0 : 1

                    HumanizerCopyButton {
                        objectName: "copyOutputButton"
                        textToCopy: root.aiHumanizerVM.humanizedText
                    }
                    IconButton {
                        objectName: "exportPdfButton"
                        toolTipText: Tr.t("Export")
                        width: 32
                        height: 32
                        iconName: "share"
                        iconSize: 18
                        onClicked: root.exports.exportHumanizer(root.aiHumanizerVM.inputTextHumanizer,
                                                                root.aiHumanizerVM.humanizedText)
                    }
                }
                WritingLoadingIndicator {
                    objectName: "humanizerLoading"
                    anchors.centerIn: parent
                    visible: root.aiHumanizerVM.isGeneratingLoader || root.aiHumanizerVM.isGeneratingResponse
                }
            }
            Item { width: 1; height: 24 }
        }
    }

    WritingAlert {
        id: offlineAlert
        objectName: "offlineAlert"
        title: Tr.t("Internet Unavailable")
        message: Tr.t("An active internet connection is required to proceed further.")
    }

    component SectionLabel: Text {
        x: 22
        font.pixelSize: Theme.typeTitle2
        color: Theme.customLabelColor
    }
    component StarterButton: Button {
        id: starter

        property bool filled: false

        implicitWidth: 126
        implicitHeight: 36
        contentItem: Text {
            text: starter.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.fontBold
            font.weight: Font.Bold
            font.pixelSize: Theme.typeBody
            color: Theme.olympicBlueColor
        }
        background: Rectangle {
            radius: Theme.radiusControl
            color: starter.filled ? Qt.rgba(Theme.olympicBlueColor.r, Theme.olympicBlueColor.g, Theme.olympicBlueColor.b, 0.12) : "transparent"
            border.width: 1
            border.color: Theme.olympicBlueColor
            FocusRing {
                shown: starter.visualFocus
                baseRadius: Theme.radiusControl
            }
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
