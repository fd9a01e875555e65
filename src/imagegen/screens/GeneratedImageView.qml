import QtQuick
import Ploq.Design
import Ploq.Imagegen

// One generated image with its details: the preview (the loader while the
// picture is pending; a click opens it in the image viewer), the prompt with
// a copy button, style, resolution and date, and Recreate and Download.
Rectangle {
    id: root

    required property GeneratedImagePresenter presenter
    property string title
    property bool hasBackAction: false
    property real panelWidth: 332
    property real panelInset: Theme.spaceGroup
    property real imageInset: Theme.spaceWide
    property real styleColumnWidth: 180
    readonly property real styleThumbnailSide: 40
    readonly property real buttonHeight: 44

    signal backRequested()
    signal recreateRequested()

    objectName: "generatedImageView"
    color: Theme.customBackgroundColor

    // Toolbar: optional back arrow and the title.
    Row {
        id: toolBar
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceControl
        anchors.left: parent.left
        anchors.leftMargin: root.hasBackAction ? Theme.spaceCard : Theme.spaceSection
        height: Theme.controlHeight
        spacing: Theme.spaceGroup

        IconButton {
            objectName: "imageBackButton"
            visible: root.hasBackAction
            iconName: "arrow-left"
            iconSize: Theme.iconSizeLarge
            toolTipText: Tr.t("Back")
            onClicked: root.backRequested()
        }
        AppText {
            height: Theme.controlHeight
            verticalAlignment: Text.AlignVCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            width: Math.min(implicitWidth, root.width - root.panelWidth)
            textStyle: AppText.Headline
            Accessible.role: Accessible.Heading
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
            radius: Theme.radiusPanel
            color: Theme.underPageBackground

            GenerationLoaderView {
                objectName: "generationLoader"
                anchors.centerIn: parent
                visible: parent.visible
            }
        }
        AppText {
            // The app keeps its leading edge on the left in every language.
            horizontalAlignment: Text.AlignLeft
            objectName: "imageFailedText"
            anchors.centerIn: parent
            visible: root.presenter.imageFailed
            text: Tr.t("Failed to load image")
            textStyle: AppText.Callout
        }
        GeneratedImageItem {
            id: preview
            objectName: "imagePreview"
            anchors.fill: parent
            anchors.margins: root.imageInset
            visible: root.presenter.hasImage
            presenter: root.presenter

            MouseArea {
                Accessible.role: Accessible.Button
                Accessible.name: root.presenter.prompt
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
        width: Theme.borderWidth
        color: Theme.underPageBackground
    }

    Item {
        id: panel
        anchors.top: parent.top
        anchors.topMargin: Theme.spacePage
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
            anchors.bottomMargin: Theme.spaceSection
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            Column {
                id: column
                width: details.width

                Item {
                    width: column.width
                    height: Theme.controlHeightSmall
                    AppText {
                        horizontalAlignment: Text.AlignLeft
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("Prompt")
                        textStyle: AppText.Headline
                    }
                    IconButton {
                        objectName: "copyPromptButton"
                        anchors.right: parent.right
                        width: Theme.controlHeightSmall
                        height: Theme.controlHeightSmall
                        iconName: "copy"
                        toolTipText: Tr.t("Copy")
                        onClicked: root.presenter.copyPrompt()
                    }
                }
                Item { width: 1; height: Theme.spaceControl }
                TextEdit {
                    objectName: "promptText"
                    width: column.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    text: root.presenter.prompt
                    textFormat: TextEdit.PlainText
                    font.family: Theme.fontLight
                    font.pixelSize: Theme.typeSubhead
                    color: Theme.placeholderText
                    selectionColor: Theme.textSelectionColor
                }
                Item { width: 1; height: Theme.spacePage }
                Row {
                    width: column.width
                    Column {
                        width: root.styleColumnWidth
                        AppText {
                            horizontalAlignment: Text.AlignLeft
                            text: Tr.t("Style")
                            textStyle: AppText.Headline
                        }
                        Item { width: 1; height: Theme.spaceControl }
                        Row {
                            spacing: Theme.spaceGroup
                            Rectangle {
                                width: root.styleThumbnailSide
                                height: root.styleThumbnailSide
                                radius: Theme.radiusControl
                                color: "transparent"
                                border.width: Theme.borderWidth
                                border.color: Theme.separator
                                GeneratedImageItem {
                                    anchors.fill: parent
                                    source: root.presenter.styleThumbnail
                                    crop: true
                                    radius: Theme.radiusControl
                                }
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: Theme.spaceHairline
                                AppText {
                                    horizontalAlignment: Text.AlignLeft
                                    objectName: "styleNameText"
                                    width: root.styleColumnWidth - root.styleThumbnailSide - 2 * Theme.spaceGroup
                                    text: Tr.t(root.presenter.styleName)
                                    textFormat: Text.PlainText
                                    textStyle: AppText.Callout
                                    weight: Font.Normal
                                    minimumScale: 0.75
                                    elide: Text.ElideRight
                                    color: Theme.placeholderText
                                }
                                AppText {
                                    horizontalAlignment: Text.AlignLeft
                                    text: Tr.t("Ploq")
                                    textStyle: AppText.Subhead
                                    color: Theme.secondaryLabel
                                }
                            }
                        }
                    }
                    Column {
                        width: column.width - root.styleColumnWidth
                        AppText {
                            horizontalAlignment: Text.AlignLeft
                            text: Tr.t("Resolution")
                            textStyle: AppText.Headline
                        }
                        Item { width: 1; height: Theme.spaceControl }
                        AppText {
                            horizontalAlignment: Text.AlignLeft
                            objectName: "resolutionText"
                            width: parent.width
                            text: root.presenter.resolutionText
                            textFormat: Text.PlainText
                            textStyle: AppText.Body
                            minimumScale: 0.78
                            elide: Text.ElideRight
                            color: Theme.placeholderText
                        }
                    }
                }
                Item { width: 1; height: Theme.spacePage }
                AppText {
                    horizontalAlignment: Text.AlignLeft
                    text: Tr.t("Date Created")
                    textStyle: AppText.Headline
                }
                Item { width: 1; height: Theme.spaceControl }
                AppText {
                    horizontalAlignment: Text.AlignLeft
                    objectName: "dateText"
                    width: column.width
                    text: root.presenter.dateText
                    textFormat: Text.PlainText
                    textStyle: AppText.Callout
                    weight: Font.Light
                    wrapMode: Text.Wrap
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
            spacing: Theme.spaceControl

            AppButton {
                objectName: "recreateButton"
                width: (buttons.width - buttons.spacing) / 2
                height: root.buttonHeight
                text: Tr.t("Recreate")
                font.pixelSize: Theme.typeHeadline
                enabled: root.presenter.hasImage
                onClicked: root.recreateRequested()
            }
            AppButton {
                objectName: "downloadButton"
                width: (buttons.width - buttons.spacing) / 2
                height: root.buttonHeight
                kind: AppButton.Primary
                text: Tr.t("Download")
                font.pixelSize: Theme.typeHeadline
                enabled: root.presenter.hasImage
                onClicked: root.presenter.download()
            }
        }
    }

    // The copy toast, 2 s, closed early by a tap.
    AppToast {
        id: toast
        objectName: "copyToast"
        duration: 2000
        iconName: "circle-check"
    }
    Connections {
        target: root.presenter
        function onPromptCopied() {
            toast.show(Tr.t("Copied to clipboard"));
        }
        function onImageSaved() {
            savedAlert.open();
        }
    }
    AppAlert {
        id: savedAlert
        objectName: "imageSavedAlert"
        textsAreKeys: true
        title: "Image saved successfully"
        message: "Your image has been saved. Feel free to revisit it whenever you need"
        confirmText: "OK"
    }
}
