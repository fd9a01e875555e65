import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ploq.Design
import Ploq.Chat

// The floating composer: pending-attachment previews, the prompt editor with
// its clear button, and the tool row (attach, web search, send/stop).
Rectangle {
    id: bar

    property HomeScreenViewModel homeScreenVM
    property ChatComposerState composer
    property ToolTipDwell dwell
    // What differs in the math tutor's bar: its own web-search rule, an
    // editor that is never locked, no plant-photo preview, and removing the
    // file leaves the attach button's look alone.
    property bool webSearchDisabled: !bar.composer || bar.composer.webSearchDisabled
    property bool editorLocked: !bar.composer || bar.composer.editorLocked
    property bool showsDroppedImage: true
    property bool removeClearsUploadState: true
    // The file name under an attached picture is the bar's own small size.
    readonly property real attachmentNameSize: 10
    // The web-search label's sides.
    readonly property real webLabelPadding: 9

    property bool onHoverFileUpload: false
    property bool onHoverWebSearch: false
    property bool onHoverSendQueryButton: false
    readonly property string hoveredToolTip: bar.onHoverFileUpload ? "attachment"
                                            : bar.onHoverWebSearch ? "webSearch"
                                            : bar.onHoverSendQueryButton ? "send" : ""
    readonly property CustomTextEditor editor: editor

    implicitHeight: column.implicitHeight
    radius: Theme.radiusCard
    color: Theme.customBackgroundColor
    border.width: 1
    border.color: editor.textArea.activeFocus ? Theme.customBlueColor : Theme.separator

    onHoveredToolTipChanged: {
        if (bar.dwell)
            bar.dwell.hovered = bar.hoveredToolTip
    }

    component RemoveButton: AbstractButton {
        implicitWidth: 22
        implicitHeight: 22
        padding: Theme.spaceTight
        contentItem: Icon { name: "x"; color: Theme.customLabelColor }
        background: Rectangle { radius: Theme.radiusControl; color: Theme.underPageBackground }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    ColumnLayout {
        id: column
        width: bar.width
        spacing: Theme.spaceNone

        // The plant photo.
        Item {
            objectName: "droppedImagePreview"
            visible: bar.showsDroppedImage && !!bar.homeScreenVM && String(bar.homeScreenVM.droppedImageURL).length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 70 + 12 : 0
            AttachmentImage {
                x: 8
                y: 8
                width: 70
                height: 70
                fill: false
                radius: Theme.radiusSmall
                fileUrl: bar.homeScreenVM ? bar.homeScreenVM.droppedImageURL : ""
                RemoveButton {
                    objectName: "removeDroppedImageButton"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spaceTight
                    onClicked: bar.composer.removeDroppedImage()
                }
            }
        }

        // The attached file: its thumbnail, or a chip when it has none.
        Item {
            objectName: "attachmentPreview"
            visible: !!bar.homeScreenVM && String(bar.homeScreenVM.selectedFileURL).length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 70 + 12 : 0

            AttachmentImage {
                id: fileThumb
                objectName: "fileThumbnail"
                x: 8
                y: 8
                width: 70
                height: 70
                fill: true
                radius: Theme.radiusSmall
                fileUrl: bar.homeScreenVM ? bar.homeScreenVM.selectedFileURL : ""
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.alpha(Theme.secondaryLabel, 0.3)
                }
            }
            Rectangle {
                objectName: "fileChip"
                visible: !fileThumb.valid
                x: 8
                y: 8
                width: 70
                height: 70
                radius: Theme.radiusSmall
                color: Qt.alpha(Theme.customBlueColor, 0.12)
                Icon {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    name: "file-text"
                    color: Theme.customBlueColor
                }
                Text {
                    objectName: "fileChipName"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.spaceTight
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    text: bar.homeScreenVM ? decodeURIComponent(String(bar.homeScreenVM.selectedFileURL).split("/").pop()) : ""
                    textFormat: Text.PlainText
                    font.family: Theme.fontRegular
                    font.pixelSize: bar.attachmentNameSize
                    color: Theme.secondaryLabel
                }
            }
            RemoveButton {
                objectName: "removeFileButton"
                x: 8 + 70 - width - 4
                y: 8 + 4
                onClicked: bar.composer.removeFileAttachment(bar.removeClearsUploadState)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: editor.implicitHeight

            CustomTextEditor {
                id: editor
                objectName: "chatPromptEditor"
                x: 5
                width: parent.width - 5 - 5 - 20
                height: implicitHeight
                placeholder: Tr.t("Enter your Prompt here...")
                minimumLines: 1
                maximumLines: 3
                minHeight: 50
                maxHeight: 120
                placeholderLeading: 10
                textFontSize: 17
                textInset: Qt.size(5, 8)
                lineFragmentPadding: 5
                isDisabled: bar.editorLocked
                text: bar.homeScreenVM ? bar.homeScreenVM.inputFieldText : ""
                onEdited: text => {
                    if (bar.homeScreenVM)
                        bar.homeScreenVM.inputFieldText = text
                }
                onSubmitted: bar.composer.submit()
            }

            AbstractButton {
                id: clearButton
                objectName: "clearInputButton"
                visible: !!bar.homeScreenVM && bar.homeScreenVM.inputFieldText.length > 0
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceGroup
                y: 10
                implicitWidth: 16
                implicitHeight: 16
                contentItem: Icon { name: "x"; color: Theme.customLabelColor }
                background: Item {
                    FocusRing {
                        shown: clearButton.visualFocus
                        baseRadius: Theme.radiusSmall
                    }
                }
                Accessible.role: Accessible.Button
                Accessible.name: Tr.t("Clear")
                onClicked: bar.composer.clearInput()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceInline
            spacing: Theme.spaceNone

            Item { Layout.preferredWidth: 16 }

            RowLayout {
                spacing: Theme.spaceInline
                Layout.bottomMargin: Theme.spaceTight

                AbstractButton {
                    id: attachButton
                    objectName: "attachButton"
                    readonly property bool active: !!bar.composer && bar.composer.isActiveUploadFile
                    enabled: !!bar.composer && !bar.composer.attachDisabled
                    implicitWidth: 32
                    implicitHeight: 32
                    hoverEnabled: true
                    onHoveredChanged: {
                        bar.onHoverFileUpload = hovered
                        if (hovered)
                            bar.onHoverWebSearch = false
                    }
                    onClicked: {
                        bar.composer.attach()
                        // Typing goes on in the prompt after the file dialog.
                        bar.editor.focusEditor()
                    }
                    contentItem: Icon {
                        name: "plus"
                        color: attachButton.active ? Theme.customLabelColor : Theme.secondaryLabel
                        opacity: attachButton.enabled ? 1 : 0.4
                    }
                    padding: Theme.spaceControl
                    background: Rectangle {
                        radius: Theme.radiusPanel
                        color: attachButton.active ? Qt.alpha(Theme.customBlueColor, 0.12)
                                                   : attachButton.hovered ? Theme.quaternaryLabel : "transparent"
                        FocusRing {
                            shown: attachButton.visualFocus
                            baseRadius: Theme.radiusPanel
                        }
                    }
                    HoverHandler { cursorShape: attachButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
                }

                AbstractButton {
                    id: webButton
                    objectName: "webSearchButton"
                    readonly property bool on: !!bar.homeScreenVM && bar.homeScreenVM.isWebSearchEnabled
                    enabled: !bar.webSearchDisabled
                    implicitHeight: 32
                    leftPadding: bar.webLabelPadding
                    rightPadding: bar.webLabelPadding
                    hoverEnabled: true
                    onHoveredChanged: {
                        bar.onHoverWebSearch = hovered
                        if (hovered)
                            bar.onHoverFileUpload = false
                    }
                    onClicked: bar.composer.toggleWebSearch()
                    contentItem: RowLayout {
                        spacing: Theme.spaceInline
                        opacity: webButton.enabled ? 1 : 0.4
                        Icon {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            name: "globe"
                            color: webButton.on ? Theme.customLabelColor : Theme.secondaryLabel
                        }
                        AppText {
                            textStyle: AppText.Subhead
                            text: Tr.t("Web Search")
                            color: webButton.on ? Theme.customLabelColor : Theme.secondaryLabel
                        }
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: webButton.on ? Qt.alpha(Theme.customBlueColor, 0.12)
                                            : webButton.hovered ? Theme.quaternaryLabel : "transparent"
                        FocusRing {
                            shown: webButton.visualFocus
                            baseRadius: height / 2
                        }
                    }
                    HoverHandler { cursorShape: webButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
                }
            }

            Item { Layout.fillWidth: true }

            AbstractButton {
                id: sendButton
                objectName: "sendButton"
                readonly property bool generating: !!bar.composer && bar.composer.generating
                enabled: !!bar.composer && !bar.composer.sendDisabled
                implicitWidth: 32
                implicitHeight: 32
                hoverEnabled: true
                onHoveredChanged: bar.onHoverSendQueryButton = hovered
                onClicked: {
                    bar.composer.sendOrStop()
                    // Send or Stop, the prompt keeps the keyboard.
                    bar.editor.focusEditor()
                }
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        name: sendButton.generating ? "square" : "arrow-up"
                        color: Theme.customBackgroundColor
                    }
                }
                background: Rectangle {
                    radius: Theme.radiusPanel
                    color: Theme.customLabelColor
                    opacity: sendButton.enabled ? (sendButton.down ? 0.75 : 1) : 0.25
                    border.width: sendButton.visualFocus ? 2 : 0
                    border.color: Theme.customBlueColor
                }
                HoverHandler { cursorShape: sendButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }

                ChatToolTip {
                    objectName: "sendToolTip"
                    text: Tr.t(bar.composer ? bar.composer.sendToolTipText : "")
                    shown: !!bar.dwell && bar.dwell.visible === "send" && sendButton.enabled
                    x: (sendButton.width - width) / 2
                    y: -35
                }
            }

            Item { Layout.preferredWidth: 10 }
        }
    }
}
