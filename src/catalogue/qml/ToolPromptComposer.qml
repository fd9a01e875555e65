import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ploq.Design
import Ploq.Chat
import Ploq.Catalogue

// The tool page's chat input: the attached plant photo or file, the prompt
// editor with its clear button, attach, web search and send, and tool tips
// after a short dwell. Text, attachments and web search are the chat's own.
Rectangle {
    id: bar

    // Room under the row of attach and send controls.
    readonly property int controlsFootRoom: 10

    required property ToolComposerState composer
    readonly property HomeScreenViewModel homeScreenVM: bar.composer.homeScreenVM
    readonly property CustomTextEditor editor: editor
    // The web-search label's sides.
    readonly property real webLabelPadding: 9

    implicitHeight: column.implicitHeight
    radius: Theme.radiusPanel
    color: "transparent"
    border.width: 1
    border.color: editor.textArea.activeFocus ? Theme.customBlueColor : Theme.separator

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
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: Theme.spaceNone

        // The plant photo.
        Item {
            objectName: "toolPagePlantPhoto"
            visible: String(bar.homeScreenVM.droppedImageURL).length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 70 + 12 : 0
            Rectangle {
                x: 8
                y: 8
                width: 70
                height: 70
                radius: Theme.radiusSmall
                color: "white"
                AttachmentImage {
                    anchors.fill: parent
                    fill: false
                    radius: Theme.radiusSmall
                    fileUrl: bar.homeScreenVM.droppedImageURL
                }
                RemoveButton {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spaceTight
                    onClicked: bar.composer.removePlantPhoto()
                }
            }
        }
        // The attached file: its picture when it has one, else nothing but
        // its remove button.
        Item {
            objectName: "toolPageFile"
            visible: String(bar.homeScreenVM.selectedFileURL).length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 70 + 12 : 0
            AttachmentImage {
                id: fileTile
                x: 8
                y: 8
                width: 70
                height: 70
                fill: true
                radius: Theme.radiusSmall
                fileUrl: bar.homeScreenVM.selectedFileURL
                Rectangle {
                    anchors.fill: parent
                    visible: fileTile.valid
                    radius: Theme.radiusSmall
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.alpha(Theme.secondaryLabel, 0.3)
                }
            }
            RemoveButton {
                x: 8 + 70 - width - 4
                y: 8 + 4
                onClicked: bar.composer.removeFile()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: editor.implicitHeight

            CustomTextEditor {
                id: editor
                objectName: "toolPromptEditor"
                x: 5
                width: parent.width - 5 - 5 - 20
                height: implicitHeight
                placeholder: Tr.t("Enter your Prompt here...")
                minimumLines: 1
                maximumLines: 3
                minHeight: 50
                maxHeight: 120
                offsetY: -15
                placeholderLeading: 10
                textFontSize: 17
                textInset: Qt.size(5, 8)
                lineFragmentPadding: 5
                text: bar.homeScreenVM.inputFieldText
                onEdited: text => bar.homeScreenVM.inputFieldText = text
                onSubmitted: bar.composer.submit()
            }
            AbstractButton {
                objectName: "toolPageClearInput"
                visible: bar.homeScreenVM.inputFieldText.length > 0
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceGroup
                y: 10
                implicitWidth: 16
                implicitHeight: 16
                contentItem: Icon { name: "x"; color: Theme.customLabelColor }
                onClicked: bar.composer.clearInput()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceNone

            Item { Layout.preferredWidth: 16 }
            RowLayout {
                spacing: Theme.spaceInline
                Layout.bottomMargin: bar.controlsFootRoom

                // Hover is tracked around each control, so a disabled one
                // still shows its tip.
                Item {
                    implicitWidth: attachButton.implicitWidth
                    implicitHeight: attachButton.implicitHeight
                    HoverHandler { onHoveredChanged: bar.composer.hoverAttachment(hovered) }
                    AbstractButton {
                        id: attachButton
                        objectName: "toolPageAttach"
                        enabled: !bar.composer.attachDisabled
                        implicitWidth: 32
                        implicitHeight: 32
                        padding: Theme.spaceControl
                        onClicked: bar.composer.attach()
                        contentItem: Icon {
                            name: "plus"
                            color: bar.composer.isActiveUploadFile ? Theme.customLabelColor : Theme.secondaryLabel
                            opacity: attachButton.enabled ? 1 : 0.4
                        }
                        background: Rectangle {
                            radius: Theme.radiusPanel
                            color: bar.composer.isActiveUploadFile ? Qt.alpha(Theme.accentColor, 0.12)
                                 : bar.composer.onHoverFileUpload ? Theme.quaternaryLabel : "transparent"
                            border.width: attachButton.visualFocus ? 1 : 0
                            border.color: Theme.customBlueColor
                        }
                    }
                }
                Item {
                    implicitWidth: webButton.implicitWidth
                    implicitHeight: webButton.implicitHeight
                    HoverHandler { onHoveredChanged: bar.composer.hoverWebSearch(hovered) }
                    AbstractButton {
                        id: webButton
                        objectName: "toolPageWebSearch"
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: Tr.t("Web Search")
                        Accessible.checked: webButton.on
                        readonly property bool on: bar.homeScreenVM.isWebSearchEnabled
                        enabled: !bar.composer.webSearchDisabled
                        implicitHeight: 32
                        leftPadding: bar.webLabelPadding
                        rightPadding: bar.webLabelPadding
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
                            color: webButton.on ? Qt.alpha(Theme.accentColor, 0.12)
                                 : bar.composer.onHoverWebSearch ? Theme.quaternaryLabel : "transparent"
                            FocusRing {
                                shown: webButton.visualFocus
                                baseRadius: height / 2
                            }
                        }
                    }
                }
            }
            Item { Layout.fillWidth: true }
            Item {
                Layout.bottomMargin: Theme.spaceInline
                implicitWidth: 32
                implicitHeight: 32
                HoverHandler { onHoveredChanged: bar.composer.hoverSend(hovered) }
                AbstractButton {
                    id: sendButton
                    objectName: "toolPageSend"
                    anchors.fill: parent
                    enabled: !bar.composer.sendDisabled
                    onClicked: bar.composer.send()
                    contentItem: Item {
                        Icon {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            name: "arrow-up"
                            color: Theme.customBackgroundColor
                        }
                    }
                    background: Rectangle {
                        radius: Theme.radiusPanel
                        color: Theme.customLabelColor
                        opacity: sendButton.enabled ? (sendButton.down ? 0.75 : 1) : 0.25
                        FocusRing {
                            shown: sendButton.visualFocus
                            baseRadius: Theme.radiusPanel
                        }
                    }
                }
                ChatToolTip {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -30
                    text: Tr.t("Send")
                    shown: bar.composer.visibleToolTip === "send"
                }
            }
            Item { Layout.preferredWidth: 10 }
        }
    }

    ChatToolTip {
        objectName: "toolPageAttachTip"
        x: 16
        y: bar.height + 15 - height
        text: Tr.t(bar.composer.attachmentToolTipText)
        shown: bar.composer.visibleToolTip === "attachment"
    }
    ChatToolTip {
        objectName: "toolPageWebTip"
        x: 54
        y: bar.height + 15 - height
        text: Tr.t(bar.composer.webSearchToolTipText)
        shown: bar.composer.visibleToolTip === "webSearch"
    }
}
