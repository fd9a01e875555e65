pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ploq.Design
import Ploq.Imagegen

// The image generator: a prompt (or a built-in example), an art style and a
// size preset, then Generate. While a run is under way the pending result
// takes the screen; the shell shows the stored result when the run ends.
Rectangle {
    id: root

    required property AIImagenerationViewModel imageGeneratorVM
    property bool isConnected: true
    property bool isShownPopOver: false
    property Component settingsGear
    property Component settingsPanel
    property string language: "en"

    readonly property real contentInset: Theme.spaceSection
    readonly property real promptCardHeight: 154
    // The prompt card's corners and the Generate button's size are this
    // screen's own.
    readonly property real promptCardRadius: 20
    readonly property real generateButtonWidth: 310
    readonly property real generateButtonHeight: 52
    readonly property bool promptIsBlank: root.imageGeneratorVM.prompt.trim().length === 0
    readonly property bool busy: root.imageGeneratorVM.isGenerating

    function onGenerateButtonAction() {
        if (root.promptIsBlank)
            return;
        if (!root.isConnected) {
            offlineAlert.open();
            return;
        }
        root.imageGeneratorVM.handleGeneration();
    }

    objectName: "imageGeneratorScreen"
    color: Theme.customBackgroundColor
    Component.onDestruction: {
        if (root.imageGeneratorVM.isGenerating)
            root.imageGeneratorVM.cancelGeneration();
    }

    // A navigation signal without a picture is a failed run.
    Connections {
        target: root.imageGeneratorVM
        function onShouldNavigateToOutputChanged() {
            if (root.imageGeneratorVM.shouldNavigateToOutput && root.imageGeneratorVM.generatedImageCount === 0
                    && !root.imageGeneratorVM.hasPendingResult)
                root.imageGeneratorVM.failNavigationWithoutImage(
                    Tr.t("Image generation failed. Please try again in a moment."));
        }
    }

    Item {
        id: generator
        anchors.fill: parent
        visible: !root.imageGeneratorVM.hasPendingResult

        // Toolbar: the title and the settings item.
        Item {
            id: toolBar
            anchors.top: parent.top
            anchors.topMargin: Theme.borderWidth
            anchors.left: parent.left
            anchors.right: parent.right
            height: 52

            AppText {
                anchors.left: parent.left
                anchors.leftMargin: root.contentInset
                anchors.right: gearLoader.left
                anchors.rightMargin: Theme.spaceControl
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.isShownPopOver
                text: Tr.t("AI Image Generator")
                textStyle: AppText.Headline
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
            }
            Loader {
                id: gearLoader
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceCard
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.settingsGear
            }
        }
        Loader {
            anchors.fill: parent
            active: root.isShownPopOver
            sourceComponent: root.settingsPanel
        }

        Flickable {
            id: page
            anchors.top: toolBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: !root.isShownPopOver
            contentWidth: width
            contentHeight: column.height + Theme.spacePage
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            Column {
                id: column
                width: page.width

                Item { width: 1; height: Theme.spaceSection }
                // The prompt card: the editor, the clear button and "AI Prompt".
                Rectangle {
                    id: promptCard
                    x: root.contentInset
                    width: column.width - 2 * root.contentInset
                    height: root.promptCardHeight
                    radius: root.promptCardRadius
                    color: "transparent"
                    border.width: Theme.borderWidth
                    border.color: Theme.separator

                    ScrollView {
                        id: editorScroll
                        anchors.fill: parent
                        anchors.rightMargin: Theme.controlHeight + Theme.spaceControl
                        anchors.bottomMargin: Theme.controlHeightLarge + 2 * Theme.spaceGroup
                        clip: true
                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                        TextArea {
                            id: editor
                            objectName: "imagePromptEditor"
                            text: root.imageGeneratorVM.prompt
                            onTextChanged: {
                                if (text !== root.imageGeneratorVM.prompt)
                                    root.imageGeneratorVM.prompt = text;
                            }
                            readOnly: root.busy
                            wrapMode: TextEdit.Wrap
                            textFormat: TextEdit.PlainText
                            leftPadding: Theme.spaceCard
                            topPadding: Theme.spaceCard
                            rightPadding: Theme.spaceControl
                            font.family: Theme.fontRegular
                            font.pixelSize: Theme.typeHeadline
                            color: Theme.customLabelColor
                            selectionColor: Theme.textSelectionColor
                            placeholderText: Tr.t("Describe your image...")
                            placeholderTextColor: Theme.placeholderText
                            background: null
                            selectByMouse: true
                            focus: true
                            Accessible.name: Tr.t("Describe your image...")
                            Component.onCompleted: editor.forceActiveFocus()

                            // Return generates, Shift+Return breaks the line, Tab moves on.
                            PromptKeyHandler {
                                target: editor
                                onSubmitted: root.onGenerateButtonAction()
                            }
                        }
                    }
                    IconButton {
                        objectName: "clearPromptButton"
                        anchors.top: parent.top
                        anchors.topMargin: Theme.spaceControl
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spaceControl
                        iconName: "x"
                        toolTipText: Tr.t("Clear")
                        visible: root.imageGeneratorVM.prompt.length > 0
                        enabled: !root.busy
                        onClicked: root.imageGeneratorVM.prompt = ""
                    }
                    AppButton {
                        objectName: "aiPromptButton"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: Theme.spaceGroup
                        kind: AppButton.Secondary
                        iconName: "sparkles"
                        text: Tr.t("AI Prompt")
                        font.pixelSize: Theme.typeSubhead
                        enabled: !root.busy
                        onClicked: root.imageGeneratorVM.fillSurprisePrompt()
                    }
                }
                Item { width: 1; height: Theme.spaceCard }
                AppText {
                    x: root.contentInset
                    width: column.width - 2 * root.contentInset
                    text: Tr.t("Art Style")
                    textStyle: AppText.Title2
                    horizontalAlignment: Text.AlignLeft
                    weight: Font.Medium
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                }
                Item { width: 1; height: Theme.spaceGroup }
                ListView {
                    id: styleRow
                    objectName: "styleRow"
                    width: column.width
                    height: 108
                    orientation: ListView.Horizontal
                    spacing: Theme.spaceGroup
                    leftMargin: root.contentInset
                    rightMargin: root.contentInset
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.imageGeneratorVM.styles
                    delegate: StyleItemView {
                        required property int index
                        required property string name
                        required property url thumbnail

                        objectName: "styleCell_" + name
                        styleName: name
                        picture: thumbnail
                        cellSide: 80
                        enabled: !root.busy
                        isSelected: root.imageGeneratorVM.selectedStyleIndex === index
                        onTapped: {
                            root.imageGeneratorVM.selectedStyleIndex = index;
                            styleRow.positionViewAtIndex(index, ListView.Center);
                        }
                    }
                }
                Item { width: 1; height: Theme.spaceCard }
                AppText {
                    x: root.contentInset
                    width: column.width - 2 * root.contentInset
                    text: Tr.t("Aspect Ratio")
                    textStyle: AppText.Title2
                    horizontalAlignment: Text.AlignLeft
                    weight: Font.Medium
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                }
                Item { width: 1; height: Theme.spaceGroup }
                Flow {
                    x: root.contentInset
                    width: column.width - 2 * root.contentInset
                    spacing: Theme.spaceControl
                    Repeater {
                        model: root.imageGeneratorVM.aspectRatios
                        delegate: AspectRatioItemView {
                            required property int index
                            required property string name
                            required property string ratio
                            required property url icon

                            objectName: "presetChip_" + name
                            presetName: name
                            ratioLabel: ratio
                            iconSource: icon
                            enabled: !root.busy
                            isSelected: root.imageGeneratorVM.selectedAspectRatioIndex === index
                            onTapped: root.imageGeneratorVM.selectedAspectRatioIndex = index
                        }
                    }
                }
                Item { width: 1; height: 3 * Theme.spacePage }
                PrimaryButton {
                    id: generateButton
                    objectName: "generateButton"

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(root.generateButtonWidth, column.width - 2 * root.contentInset)
                    height: root.generateButtonHeight
                    cornerRadius: Theme.radiusPanel
                    iconName: "wand-sparkles"
                    iconSize: Theme.iconSizeLarge
                    text: Tr.t("Generate")
                    font.weight: Font.Bold
                    font.pixelSize: Theme.typeHeadline
                    enabled: !root.promptIsBlank && !root.busy
                    onClicked: root.onGenerateButtonAction()
                }
            }
        }
    }

    // The running generation's result.
    GeneratedImageView {
        objectName: "pendingResultView"
        anchors.fill: parent
        visible: root.imageGeneratorVM.hasPendingResult
        presenter: pending
        title: Tr.t("Result")
        hasBackAction: true
        onBackRequested: {
            root.imageGeneratorVM.cancelGeneration();
            editor.forceActiveFocus();
        }
    }
    GeneratedImagePresenter {
        id: pending
        pendingFrom: root.imageGeneratorVM
        language: root.language
    }

    AppAlert {
        id: offlineAlert
        objectName: "offlineAlert"
        textsAreKeys: true
        title: "Internet Unavailable"
        message: "An active internet connection is required to proceed further."
        confirmText: "OK"
    }
    AppAlert {
        id: errorAlert
        objectName: "imageErrorAlert"
        textsAreKeys: true
        title: "Error"
        message: "Image generation failed. Please try again in a moment."
        confirmText: "OK"
        visible: root.imageGeneratorVM.hasGenerationError
        onClosed: root.imageGeneratorVM.clearGenerationError()
    }
}
