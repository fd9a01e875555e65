import QtQuick
import Ploq.Design
import Ploq.Imagegen
import Ploq.Chat

// One generated image with its details: the preview (the loader while the
// picture is pending; a click opens it in the image viewer), the prompt with
// a copy button, style, resolution and date, and Recreate and Download.
Rectangle {
    id: root

    readonly property real cornerRadius12: 12
    readonly property real cornerRadius16: 16
    readonly property real cornerRadius8: 8
    readonly property real gap11: 11
    readonly property real gap12: 12
    readonly property real gap3: 3
    readonly property real gap8: 8
    readonly property real textSize13: 13
    readonly property real textSize14: 14
    readonly property real textSize15: 15
    readonly property real textSize16: 16

    required property GeneratedImagePresenter presenter
    property string title
    property bool hasBackAction: false
    property real panelWidth: 332
    property real panelInset: 12
    property real imageInset: 32
    property real styleColumnWidth: 180

    signal backRequested()
    signal recreateRequested()

    objectName: "generatedImageView"
    color: Theme.customBackgroundColor

    // Toolbar: optional back arrow and the title.
    Row {
        id: toolBar
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: root.hasBackAction ? 16 : 21
        height: 32
        spacing: root.gap12

        IconButton {
            objectName: "imageBackButton"
            visible: root.hasBackAction
            width: 32
            height: 32
            iconName: "arrow-left"
            iconSize: 20
            onClicked: root.backRequested()
        }
        Text {
            height: 32
            verticalAlignment: Text.AlignVCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            width: Math.min(implicitWidth, root.width - 120)
            font.family: Theme.fontMedium
            font.weight: Font.Medium
            font.pixelSize: root.textSize16
            color: Theme.customLabelColor
        }
    }

    Item {
        id: previewArea
        anchors.top: toolBar.bottom
        anchors.left: parent.left
        anchors.right: divider.left
        anchors.bottom: parent.bottom

        Rectangle {
            objectName: "imagePending"
            anchors.fill: parent
            anchors.margins: root.imageInset
            visible: root.presenter.hasRecord && !root.presenter.hasImage && !root.presenter.imageFailed
            radius: root.cornerRadius16
            color: Theme.underPageBackground

            GenerationLoaderView {
                objectName: "generationLoader"
                anchors.centerIn: parent
                visible: parent.visible
            }
        }
        Text {
            objectName: "imageFailedText"
            anchors.centerIn: parent
            visible: root.presenter.imageFailed
            text: Tr.t("Failed to load image")
            font.family: Theme.fontMedium
            font.pixelSize: root.textSize15
            color: Theme.customLabelColor
        }
        GeneratedImageItem {
            id: preview
            objectName: "imagePreview"
            anchors.fill: parent
            anchors.margins: root.imageInset
            visible: root.presenter.hasImage
            presenter: root.presenter

            MouseArea {
                x: preview.paintedRect.x
                y: preview.paintedRect.y
                width: preview.paintedRect.width
                height: preview.paintedRect.height
                cursorShape: Qt.PointingHandCursor
                onClicked: root.presenter.openInViewer()
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: panel.left
        width: 1
        color: Theme.underPageBackground
    }

    Item {
        id: panel
        anchors.top: parent.top
        anchors.topMargin: 26
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: root.panelWidth

        Flickable {
            id: details
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: buttons.top
            anchors.leftMargin: root.panelInset
            anchors.rightMargin: root.panelInset
            anchors.bottomMargin: 20
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            Column {
                id: column
                width: details.width

                Item {
                    width: column.width
                    height: 24
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("Prompt")
                        font.family: Theme.fontMedium
                        font.weight: Font.Medium
                        font.pixelSize: root.textSize16
                        color: Theme.customLabelColor
                    }
                    IconButton {
                        objectName: "copyPromptButton"
                        anchors.right: parent.right
                        width: 24
                        height: 24
                        iconName: "copy"
                        iconSize: 18
                        onClicked: root.presenter.copyPrompt()
                    }
                }
                Item { width: 1; height: 8 }
                TextEdit {
                    objectName: "promptText"
                    width: column.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    text: root.presenter.prompt
                    textFormat: TextEdit.PlainText
                    font.family: Theme.fontLight
                    font.pixelSize: root.textSize13
                    color: Theme.placeholderText
                    selectionColor: Theme.textSelectionColor
                }
                Item { width: 1; height: 28 }
                Row {
                    width: column.width
                    Column {
                        width: root.styleColumnWidth
                        Text {
                            text: Tr.t("Style")
                            font.family: Theme.fontMedium
                            font.weight: Font.Medium
                            font.pixelSize: root.textSize16
                            color: Theme.customLabelColor
                        }
                        Item { width: 1; height: 8 }
                        Row {
                            spacing: root.gap11
                            Rectangle {
                                width: 40
                                height: 40
                                radius: root.cornerRadius8
                                color: "transparent"
                                border.width: 1
                                border.color: Theme.separator
                                GeneratedImageItem {
                                    anchors.fill: parent
                                    source: root.presenter.styleThumbnail
                                    crop: true
                                    radius: root.cornerRadius8
                                }
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: root.gap3
                                Text {
                                    objectName: "styleNameText"
                                    width: root.styleColumnWidth - 51
                                    text: Tr.t(root.presenter.styleName)
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.family: Theme.fontRegular
                                    font.pixelSize: root.textSize15
                                    color: Theme.placeholderText
                                }
                                Text {
                                    text: Tr.t("Ploq")
                                    font.family: Theme.fontRegular
                                    font.pixelSize: root.textSize13
                                    color: Theme.secondaryLabel
                                }
                            }
                        }
                    }
                    Column {
                        width: column.width - root.styleColumnWidth
                        Text {
                            text: Tr.t("Resolution")
                            font.family: Theme.fontMedium
                            font.weight: Font.Medium
                            font.pixelSize: root.textSize16
                            color: Theme.customLabelColor
                        }
                        Item { width: 1; height: 8 }
                        Text {
                            objectName: "resolutionText"
                            width: parent.width
                            text: root.presenter.resolutionText
                            textFormat: Text.PlainText
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 11
                            font.family: Theme.fontRegular
                            font.pixelSize: root.textSize14
                            color: Theme.placeholderText
                        }
                    }
                }
                Item { width: 1; height: 28 }
                Text {
                    text: Tr.t("Date Created")
                    font.family: Theme.fontMedium
                    font.weight: Font.Medium
                    font.pixelSize: root.textSize16
                    color: Theme.customLabelColor
                }
                Item { width: 1; height: 8 }
                Text {
                    objectName: "dateText"
                    text: root.presenter.dateText
                    textFormat: Text.PlainText
                    font.family: Theme.fontLight
                    font.pixelSize: root.textSize15
                    color: Theme.placeholderText
                }
            }
        }
        Row {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: root.panelInset
            spacing: root.gap8

            AppButton {
                objectName: "recreateButton"
                width: (buttons.width - buttons.spacing) / 2
                height: 44
                text: Tr.t("Recreate")
                font.family: Theme.fontRegular
                font.pixelSize: root.textSize16
                enabled: root.presenter.hasImage
                onClicked: root.recreateRequested()
            }
            AppButton {
                objectName: "downloadButton"
                width: (buttons.width - buttons.spacing) / 2
                height: 44
                accent: true
                text: Tr.t("Download")
                font.family: Theme.fontRegular
                font.pixelSize: root.textSize16
                enabled: root.presenter.hasImage
                onClicked: root.presenter.download()
            }
        }
    }

    // The copy toast, 2 s, closed early by a tap.
    Rectangle {
        id: toast
        objectName: "copyToast"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        width: toastRow.implicitWidth + 32
        height: 44
        radius: root.cornerRadius12
        color: Theme.controlBackground
        border.width: 1
        border.color: Theme.separator
        visible: toastTimer.running

        Row {
            id: toastRow
            anchors.centerIn: parent
            spacing: root.gap8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                name: "circle-check"
                color: Theme.secondaryLabel
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("Copied to clipboard")
                font.family: Theme.fontMedium
                font.pixelSize: root.textSize15
                color: Theme.customLabelColor
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: toastTimer.stop()
        }
    }
    Timer {
        id: toastTimer
        interval: 2000
    }
    Connections {
        target: root.presenter
        function onPromptCopied() {
            toastTimer.restart();
        }
        function onImageSaved() {
            savedAlert.open();
        }
    }
    ChatAlert {
        id: savedAlert
        objectName: "imageSavedAlert"
        title: "Image saved successfully"
        message: "Your image has been saved. Feel free to revisit it whenever you need"
    }
}
