import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ploq.Design
import Ploq.Catalogue

// The plant photo sheet, 610 x 315 over the window: a dashed drop zone for a
// PNG file from the desktop, "Upload Now" (Ctrl+U) for the open panel, and
// the red line for a dropped file of another type. The chat engine checks
// and stores the photo; the sheet closes once one is taken.
Popup {
    id: sheet

    required property PlantUploadState plantUpload

    objectName: "plantUploadSheet"
    parent: T.Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 2)
    width: 610
    height: 315
    modal: true
    focus: true
    padding: Theme.spaceNone
    closePolicy: Popup.CloseOnEscape
    onOpened: {
        sheet.plantUpload.appear();
        content.forceActiveFocus();
    }
    onClosed: sheet.plantUpload.close()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.3)
    }
    background: Rectangle {
        radius: Theme.radiusCard
        color: Theme.customBackgroundColor
        border.width: 1
        border.color: Theme.separator
    }

    // A child rather than the contentItem, so that it can be reached by id.
    FocusScope {
        id: content
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_U && (event.modifiers & Qt.ControlModifier)) {
                sheet.plantUpload.upload();
                event.accepted = true;
            }
        }

        Column {
            anchors.fill: parent
            spacing: Theme.spaceNone

            Item { width: 1; height: 16 }
            Item {
                x: 22
                width: parent.width - 44
                height: 20
                AppText {
                    textStyle: AppText.Headline
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.t("Upload Plant Picture")
                }
                IconButton {
                    objectName: "plantSheetClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    iconName: "x"
                    iconSize: 16
                    onClicked: sheet.close()
                }
            }
            Item { width: 1; height: 20 }
            Item {
                id: zone
                objectName: "plantDropZone"
                anchors.horizontalCenter: parent.horizontalCenter
                // The zone keeps its size while the error line shows: 67
                // above and below the stack then, 80 otherwise.
                readonly property real verticalPadding: sheet.plantUpload.showsInvalidType ? 67 : 80
                width: Math.min(zoneStack.width + 2 * 190, parent.width - 44)
                height: zoneStack.height + 2 * verticalPadding

                DashedOutline {
                    anchors.fill: parent
                }
                DropArea {
                    objectName: "plantDropArea"
                    anchors.fill: parent
                    keys: ["text/uri-list"]
                    onDropped: drop => {
                        if (sheet.plantUpload.drop(drop.urls))
                            drop.acceptProposedAction();
                    }
                }
                Column {
                    id: zoneStack
                    anchors.centerIn: parent
                    spacing: Theme.spaceNone

                    AppText {
                        textStyle: AppText.Headline
                        weight: Font.Normal
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Tr.t("Upload or drag & drop your\nimage here (Limit: 10MB)")
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 2
                    }
                    Item { width: 1; height: 10 }
                    PrimaryButton {
                        id: uploadButton
                        objectName: "plantUploadButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        cornerRadius: Theme.radiusRow
                        text: Tr.t("Upload Now")
                        onClicked: sheet.plantUpload.upload()
                    }
                    Item {
                        width: 1
                        height: 10
                        visible: sheet.plantUpload.showsInvalidType
                    }
                    AppText {
                        objectName: "plantInvalidType"
                        textStyle: AppText.Subhead
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: sheet.plantUpload.showsInvalidType
                        text: Tr.t("Invalid image type…")
                        color: Theme.systemRed
                    }
                }
            }
        }
    }
}
