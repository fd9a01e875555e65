pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ploq.Design
import Ploq.Imagegen
import Ploq.Chat

// The image generator: a prompt (or a built-in example), an art style and a
// size preset, then Generate. While a run is under way the pending result
// takes the screen; the shell shows the stored result when the run ends.
Rectangle {
    id: root

    readonly property real cornerRadius16: 16
    readonly property real cornerRadius20: 20
    readonly property real cornerRadius8: 8
    readonly property real gap10: 10
    readonly property real gap12: 12
    readonly property real gap7: 7
    readonly property real gap8: 8
    readonly property real textSize13: 13
    readonly property real textSize16: 16
    readonly property real textSize20: 20

    required property AIImagenerationViewModel imageGeneratorVM
    property bool isConnected: true
    property bool isShownPopOver: false
    property Component settingsGear
    property Component settingsPanel
    property string language: "en"

    readonly property real contentInset: 20
    readonly property real promptCardHeight: 154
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
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.right: parent.right
            height: 52

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 21
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.isShownPopOver
                text: Tr.t("AI Image Generator")
                font.family: Theme.fontMedium
                font.weight: Font.Medium
                font.pixelSize: root.textSize16
                color: Theme.customLabelColor
            }
            Loader {
                anchors.right: parent.right
                anchors.rightMargin: 16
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
            contentHeight: column.height + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            Column {
                id: column
                width: page.width

                Item { width: 1; height: 19 }
                // The prompt card: the editor, the clear button and "AI Prompt".
                Rectangle {
                    id: promptCard
                    x: root.contentInset
                    width: column.width - 2 * root.contentInset
                    height: root.promptCardHeight
                    radius: root.cornerRadius20
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.separator

                    ScrollView {
                        id: editorScroll
                        anchors.fill: parent
                        anchors.rightMargin: 40
                        anchors.bottomMargin: 60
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
                            leftPadding: 16
                            topPadding: 18.5
                            rightPadding: 8
                            font.family: Theme.fontRegular
                            font.pixelSize: root.textSize16
                            color: Theme.customLabelColor
                            selectionColor: Theme.textSelectionColor
                            placeholderText: Tr.t("Describe your image...")
                            placeholderTextColor: Theme.placeholderText
                            background: null
                            selectByMouse: true
                            focus: true
                            Component.onCompleted: editor.forceActiveFocus()

                            Keys.onReturnPressed: event => {
                                if (event.modifiers & Qt.ShiftModifier) {
                                    event.accepted = false;
                                    return;
                                }
                                root.onGenerateButtonAction();
                            }
                            Keys.onEnterPressed: event => {
                                if (event.modifiers & Qt.ShiftModifier) {
                                    event.accepted = false;
                                    return;
                                }
                                root.onGenerateButtonAction();
                            }
                        }
                    }
                    IconButton {
                        objectName: "clearPromptButton"
                        anchors.top: parent.top
                        anchors.topMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        width: 28
                        height: 28
                        iconName: "x"
                        iconSize: 16
                        visible: root.imageGeneratorVM.prompt.length > 0
                        enabled: !root.busy
                        onClicked: root.imageGeneratorVM.prompt = ""
                    }
                    Rectangle {
                        objectName: "aiPromptButton"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 12
                        width: aiPromptRow.implicitWidth + 24
                        height: 36
                        radius: root.cornerRadius8
                        color: aiPromptMouse.containsMouse ? Theme.controlBackground : Theme.underPageBackground
                        opacity: root.busy ? 0.6 : 1

                        Row {
                            id: aiPromptRow
                            anchors.centerIn: parent
                            spacing: root.gap10
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                name: "sparkles"
                                color: Theme.customLabelColor
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Tr.t("AI Prompt")
                                font.family: Theme.fontMedium
                                font.pixelSize: root.textSize13
                                color: Theme.customLabelColor
                            }
                        }
                        MouseArea {
                            id: aiPromptMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            enabled: !root.busy
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.imageGeneratorVM.fillSurprisePrompt()
                        }
                    }
                }
                Item { width: 1; height: 16 }
                Text {
                    x: root.contentInset
                    text: Tr.t("Art Style")
                    font.family: Theme.fontMedium
                    font.weight: Font.Medium
                    font.pixelSize: root.textSize20
                    color: Theme.customLabelColor
                }
                Item { width: 1; height: 12 }
                ListView {
                    id: styleRow
                    objectName: "styleRow"
                    width: column.width
                    height: 108
                    orientation: ListView.Horizontal
                    spacing: root.gap12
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
                Item { width: 1; height: 15 }
                Text {
                    x: root.contentInset
                    text: Tr.t("Aspect Ratio")
                    font.family: Theme.fontMedium
                    font.weight: Font.Medium
                    font.pixelSize: root.textSize20
                    color: Theme.customLabelColor
                }
                Item { width: 1; height: 12 }
                Flow {
                    x: root.contentInset
                    width: column.width - 2 * root.contentInset
                    spacing: root.gap8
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
                Item { width: 1; height: 80 }
                Rectangle {
                    id: generateButton
                    objectName: "generateButton"
                    readonly property bool active: !root.promptIsBlank && !root.busy

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 310
                    height: 52
                    radius: root.cornerRadius16
                    color: root.imageGeneratorVM.prompt.length === 0 ? Theme.quaternaryLabel : Theme.accentColor
                    opacity: generateMouse.pressed ? 0.85 : 1

                    Row {
                        anchors.centerIn: parent
                        spacing: root.gap7
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 19.67
                            height: 19.33
                            name: "wand-sparkles"
                            color: root.imageGeneratorVM.prompt.length === 0 ? Theme.customLabelColor : "white"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Tr.t("Generate")
                            font.family: Theme.fontBold
                            font.weight: Font.Bold
                            font.pixelSize: root.textSize16
                            color: root.imageGeneratorVM.prompt.length === 0 ? Theme.customLabelColor : "white"
                        }
                    }
                    MouseArea {
                        id: generateMouse
                        anchors.fill: parent
                        enabled: generateButton.active
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.onGenerateButtonAction()
                    }
                }
            }
        }
    }

    // The running generation's result.
    Loader {
        anchors.fill: parent
        active: root.imageGeneratorVM.hasPendingResult
        sourceComponent: GeneratedImageView {
            objectName: "pendingResultView"
            presenter: pending
            title: Tr.t("Result")
            hasBackAction: true
            onBackRequested: {
                root.imageGeneratorVM.cancelGeneration();
                editor.forceActiveFocus();
            }
        }
    }
    GeneratedImagePresenter {
        id: pending
        pendingFrom: root.imageGeneratorVM
        language: root.language
    }

    ChatAlert {
        id: offlineAlert
        objectName: "offlineAlert"
        title: "Internet Unavailable"
        message: "An active internet connection is required to proceed further."
    }
    ChatAlert {
        id: errorAlert
        objectName: "imageErrorAlert"
        title: "Error"
        message: "Image generation failed. Please try again in a moment."
        visible: root.imageGeneratorVM.hasGenerationError
        onClosed: root.imageGeneratorVM.clearGenerationError()
    }
}
