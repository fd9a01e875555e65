import QtQuick
import QtQuick.Layouts
import Ploq.Design
import Ploq.Chat

// The attachments of one question, above its bubble: image thumbnail, PDF
// chip, plant thumbnail. A click opens the attachment in the default
// application.
RowLayout {
    id: strip

    property string rowId
    property string imageBase64
    property string imageName
    property string pdfBase64
    property string pdfFileName
    property string plantImageBase64
    property string plantImageName

    spacing: Theme.spaceInline

    component Thumbnail: AttachmentImage {
        id: thumb
        property string fileName
        visible: valid
        Layout.preferredWidth: valid ? Math.min(80, imageSize.width * Math.min(1, 80 / Math.max(imageSize.width, imageSize.height))) : 0
        Layout.preferredHeight: valid ? Math.min(80, imageSize.height * Math.min(1, 80 / Math.max(imageSize.width, imageSize.height))) : 0
        radius: Theme.radiusControl
        TapHandler { onTapped: AttachmentOpener.openImage(thumb.base64, thumb.fileName) }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    Thumbnail {
        objectName: "imageThumbnail"
        rowId: strip.rowId
        kind: "image"
        base64: strip.imageBase64
        fileName: strip.imageName
    }

    Rectangle {
        objectName: "pdfChip"
        visible: strip.pdfBase64.length > 0
        implicitWidth: chipRow.implicitWidth + 10
        implicitHeight: chipRow.implicitHeight + 6
        radius: Theme.radiusRow
        color: Qt.alpha(Theme.customBlueColor, 0.12)
        HoverHandler { cursorShape: Qt.PointingHandCursor }

        RowLayout {
            id: chipRow
            anchors.centerIn: parent
            spacing: Theme.spaceInline
            Icon {
                objectName: "pdfIcon"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                name: "file-text"
                color: Theme.customBlueColor
                TapHandler { onTapped: AttachmentOpener.openPdf(strip.pdfBase64, strip.pdfFileName) }
            }
            AppText {
                objectName: "pdfName"
                textStyle: AppText.Caption
                visible: strip.pdfFileName.length > 0
                text: strip.pdfFileName
                textFormat: Text.PlainText
                color: Theme.secondaryLabel
            }
        }
    }

    Thumbnail {
        objectName: "plantThumbnail"
        rowId: strip.rowId
        kind: "plant"
        base64: strip.plantImageBase64
        fileName: strip.plantImageName
    }
}
