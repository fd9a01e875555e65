import QtQuick
import QtQuick.Controls
import Ploq.Design
import Ploq.Formatting
import Ploq.Writing

// The business-name generator: the form, and over it the streamed name.
Rectangle {
    id: root

    // The form, down from the toolbar.
    readonly property int contentTop: 10
    // Room under the industry and keyword text, inside their boxes.
    readonly property int editorFootRoom: 10
    // The generated name's card, down from the result panel's top.
    readonly property int nameCardTop: 25

    // The generator's own measures: under a picker's label, the keywords
    // label and the result card's corners.
    readonly property int pickerSpacing: 10
    readonly property int keywordsLabelSize: 17
    readonly property int resultRadius: 18
    readonly property int generatePadding: 18
    readonly property int generateSidePadding: 130

    required property AIBusinessNameViewModel aiBusinessNameVM
    property bool isShownPopOver: false
    property Component settingsGear
    property Component settingsPanel
    readonly property list<string> passwordCheracters: ["Short", "Medium", "Large"]
    readonly property list<string> selectTone: ["Professional", "Formal", "Confident", "Thoughtful", "Exciting", "Inspirational"]
    readonly property list<string> selectTargetAudience: ["Families", "Friends", "Colleagues", "Formal"]

    signal backRequested()

    objectName: "businessNameScreen"
    color: Theme.customBackgroundColor
    Component.onCompleted: {
        industryEditor.focusEditor();
        root.aiBusinessNameVM.applySession();
    }

    Connections {
        target: root.aiBusinessNameVM
        function onCurrentChatSessionChanged() {
            // A run that starts makes its new, empty session current: loading
            // it would put the form back to its defaults under the run.
            if (!root.aiBusinessNameVM.isGenerating)
                root.aiBusinessNameVM.applySession();
        }
        function onGenerateRefusedOffline() {
            offlineAlert.open();
        }
    }

    WritingToolBar {
        id: toolBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.isShownPopOver
        title: Tr.t("AI Business Name Generator")
        settingsGear: root.settingsGear
        onBackRequested: {
            root.aiBusinessNameVM.goBack();
            root.backRequested();
        }
    }

    Loader {
        anchors.fill: parent
        active: root.isShownPopOver
        sourceComponent: root.settingsPanel
    }

    Item {
        id: content
        anchors.top: toolBar.bottom
        anchors.topMargin: root.contentTop
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.isShownPopOver

        Flickable {
            id: form
            anchors.fill: parent
            contentHeight: formColumn.height + 24
            clip: true

            CompatibleScrollBounceBehavior {
                bounceBehaviorType: CompatibleScrollBounceBehavior.BasedOnSize
                axes: Qt.Vertical
            }

            Column {
                id: formColumn
                x: 24
                width: form.width - 48
                spacing: Theme.spaceNone

                Row {
                    width: parent.width
                    spacing: Theme.spaceSection

                    Column {
                        width: (parent.width - 20) / 2
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spaceNone

                        Item { width: 1; height: 10 }
                        FormLabel { text: Tr.t("Business Type") }
                        Item { width: 1; height: 10 }
                        Rectangle {
                            width: parent.width
                            height: 70
                            radius: Theme.radiusCard
                            color: Theme.underPageBackground
                            WritingTextEditor {
                                id: industryEditor
                                objectName: "industryEditor"
                                anchors.fill: parent
                                anchors.bottomMargin: root.editorFootRoom
                                placeholder: Tr.t("Industry")
                                text: root.aiBusinessNameVM.businessType
                                onSubmitted: root.aiBusinessNameVM.generate()
                                onTextChanged: {
                                    if (root.aiBusinessNameVM.businessType !== text)
                                        root.aiBusinessNameVM.businessType = text;
                                }
                            }
                        }
                        Item { width: 1; height: 19 }
                        FormLabel { text: Tr.t("Name Length Preference") }
                        Item { width: 1; height: 10 }
                        BusinessOptionPicker {
                            objectName: "lengthPicker"
                            width: parent.width
                            value: root.aiBusinessNameVM.selectedTextLength
                            options: root.passwordCheracters
                            locked: root.aiBusinessNameVM.isGenerating
                            rowWidth: 90
                            rowPadding: 7
                            onPicked: option => root.aiBusinessNameVM.selectedTextLength = option
                        }
                    }
                    Column {
                        width: (parent.width - 20) / 2
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: root.pickerSpacing

                        Item { width: 1; height: 3 }
                        FormLabel { text: Tr.t("Tone") }
                        BusinessOptionPicker {
                            objectName: "tonePicker"
                            width: parent.width
                            value: root.aiBusinessNameVM.selectedTone
                            options: root.selectTone
                            locked: root.aiBusinessNameVM.isGenerating
                            onPicked: option => root.aiBusinessNameVM.selectedTone = option
                        }
                        Item { width: 1; height: 10 }
                        FormLabel { text: Tr.t("Target Audience") }
                        BusinessOptionPicker {
                            objectName: "audiencePicker"
                            width: parent.width
                            value: root.aiBusinessNameVM.selectedTarget
                            options: root.selectTargetAudience
                            locked: root.aiBusinessNameVM.isGenerating
                            onPicked: option => root.aiBusinessNameVM.selectedTarget = option
                        }
                    }
                }
                Item { width: 1; height: 19 }
                FormLabel {
                    text: Tr.t("Keywords (Optional)")
                    font.pixelSize: root.keywordsLabelSize
                }
                Item { width: 1; height: 10 }
                Rectangle {
                    width: parent.width
                    height: 185
                    radius: Theme.radiusCard
                    color: Theme.underPageBackground
                    WritingTextEditor {
                        id: keywordsEditor
                        objectName: "keywordsEditor"
                        anchors.fill: parent
                        anchors.bottomMargin: root.editorFootRoom
                        placeholder: Tr.t("Words you want to include in your business name.")
                        text: root.aiBusinessNameVM.keywordsText
                        onTextChanged: {
                            if (root.aiBusinessNameVM.keywordsText !== text)
                                root.aiBusinessNameVM.keywordsText = text;
                        }
                    }
                }
                Item { width: 1; height: 25 }
                Button {
                    id: generateButton
                    objectName: "generateNameButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    enabled: root.aiBusinessNameVM.canGenerate
                    padding: root.generatePadding
                    horizontalPadding: root.generateSidePadding
                    onClicked: root.aiBusinessNameVM.generate()
                    // The label keeps its room while the spinner stands in for it.
                    contentItem: Text {
                        opacity: root.aiBusinessNameVM.isGenerating ? 0 : 1
                        text: Tr.t("Generate Name")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: Theme.fontBold
                        font.weight: Font.Bold
                        font.pixelSize: Theme.typeHeadline
                        color: root.aiBusinessNameVM.businessType.length === 0 ? Theme.customLabelColor : "white"
                    }
                    background: Rectangle {
                        radius: Theme.radiusCard
                        color: root.aiBusinessNameVM.businessType.length === 0 ? Theme.quaternaryLabel : Theme.olympicBlueColor
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }

                    BusyIndicator {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        running: root.aiBusinessNameVM.isGenerating
                        visible: running
                    }
                }
            }
        }

        // The name, over the whole form while there is one.
        Rectangle {
            id: resultPanel
            objectName: "businessResultPanel"
            anchors.fill: parent
            visible: root.aiBusinessNameVM.generatedName.length > 0
            color: Theme.customBackgroundColor

            // Swallows the pointer so the hidden form stays untouched.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
            }
            Rectangle {
                id: nameCard
                anchors.top: parent.top
                anchors.topMargin: root.nameCardTop
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.spacePage
                anchors.rightMargin: Theme.spacePage
                // A name too long for the panel scrolls inside the card, so the
                // copy button in its corner stays on screen.
                height: Math.min(nameText.implicitHeight + 160, resultPanel.height - 25 - 24)
                radius: root.resultRadius
                color: "transparent"

                DashedOutline {
                    anchors.fill: parent
                    radius: root.resultRadius
                }
                Flickable {
                    id: nameScroll
                    anchors.fill: parent
                    anchors.topMargin: Math.max(12, (parent.height - nameText.implicitHeight) / 2)
                    anchors.bottomMargin: Math.max(56, (parent.height - nameText.implicitHeight) / 2)
                    anchors.leftMargin: Theme.spacePage
                    anchors.rightMargin: Theme.spacePage
                    contentWidth: width
                    contentHeight: nameText.implicitHeight
                    clip: true
                    flickableDirection: Flickable.VerticalFlick

                    CompatibleScrollBounceBehavior {
                        bounceBehaviorType: CompatibleScrollBounceBehavior.BasedOnSize
                        axes: Qt.Vertical
                    }

                    TextEdit {
                        id: nameText
                        objectName: "generatedNameText"
                        width: nameScroll.width
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        horizontalAlignment: TextEdit.AlignHCenter
                        text: root.aiBusinessNameVM.generatedName
                        textFormat: Text.PlainText
                        font.family: Theme.fontBold
                        font.weight: Font.Bold
                        font.pixelSize: Theme.typeTitle1
                        color: Theme.customLabelColor
                        selectionColor: Theme.textSelectionColor
                    }
                }
                IconButton {
                    objectName: "copyNameButton"
                    toolTipText: Tr.t("Copy")
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.spaceGroup
                    width: 32
                    height: 32
                    iconName: copier.copied ? "check" : "copy"
                    iconSize: 18
                    onClicked: copier.copy(root.aiBusinessNameVM.generatedName)
                }
            }
        }
    }

    CopyFeedback {
        id: copier
        resetDelay: 1500
    }
    WritingAlert {
        id: offlineAlert
        objectName: "offlineAlert"
        title: Tr.t("Internet Unavailable")
        message: Tr.t("An active internet connection is required to proceed further.")
    }

    component FormLabel: AppText {
        textStyle: AppText.Headline
        weight: Font.Bold
        color: Theme.customLabelColor
    }
}
