import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Chat

// The content of the "Export Chat" popover: three format cards and a
// confirm button that names the chosen format and hands it on.
Item {
    id: root

    readonly property int buttonRadius: 14

    readonly property DownloadFormatChoice choice: formatChoice

    // Confirmed: "pdf", "txt" or "doc".
    signal download(string format)
    signal closeRequested()

    objectName: "downloadFormatPopover"
    implicitWidth: 320
    implicitHeight: 230

    DownloadFormatChoice {
        id: formatChoice
        onDownload: format => root.download(format)
        onCloseRequested: root.closeRequested()
    }

    Column {
        anchors.fill: parent
        spacing: Theme.spaceNone

        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Choose your file format")
            textStyle: AppText.Headline
            weight: Font.Bold
            color: Theme.customLabelColor
        }
        Item {
            width: 1
            height: 16
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.separator
        }
        Item {
            width: 1
            height: 20
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceGroup

            FileTypeCardView {
                objectName: "pdfCard"
                title: Tr.t("PDF")
                titleColor: Theme.systemRed
                subtitle: Tr.t("Best for sharing\nand printing")
                color: Qt.alpha(Theme.systemRed, 0.12)
                icon: "file-text"
                selected: formatChoice.selectedFormat === DownloadFormatChoice.Pdf
                onTapped: formatChoice.selectedFormat = DownloadFormatChoice.Pdf
            }
            FileTypeCardView {
                objectName: "docCard"
                title: Tr.t("DOC")
                titleColor: Theme.systemBlue
                subtitle: Tr.t("Editable document\nwith formatting")
                color: Qt.alpha(Theme.systemBlue, 0.12)
                icon: "file-pen"
                selected: formatChoice.selectedFormat === DownloadFormatChoice.Doc
                onTapped: formatChoice.selectedFormat = DownloadFormatChoice.Doc
            }
            FileTypeCardView {
                objectName: "txtCard"
                title: Tr.t("TXT File")
                titleColor: Theme.customLabelColor
                subtitle: Tr.t("For extensive\nediting")
                // The quaternary label colour is a faint, translucent grey.
                color: Qt.alpha(Theme.quaternaryLabel, 0.5)
                icon: "file-type"
                selected: formatChoice.selectedFormat === DownloadFormatChoice.Txt
                onTapped: formatChoice.selectedFormat = DownloadFormatChoice.Txt
            }
        }
        Item {
            width: 1
            height: 20
        }
        AbstractButton {
            id: confirm
            objectName: "saveAsButton"
            readonly property bool txt: formatChoice.selectedFormat === DownloadFormatChoice.Txt
            width: parent.width
            padding: Theme.spaceControl
            hoverEnabled: true
            text: Tr.t("Save as .") + formatChoice.extension
            onClicked: formatChoice.confirm()
            contentItem: Text {
                text: confirm.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.family: Theme.fontMedium
                font.weight: Font.Medium
                font.pixelSize: Theme.typeTitle3
                color: confirm.txt ? Theme.customBackgroundColor : "white"
            }
            background: Rectangle {
                radius: root.buttonRadius
                color: formatChoice.selectedFormat === DownloadFormatChoice.Pdf ? Theme.systemRed
                       : confirm.txt ? Theme.customLabelColor : Theme.systemBlue
                opacity: confirm.down ? 0.85 : 1
                border.width: confirm.visualFocus ? 2 : 0
                border.color: Theme.customBlueColor
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
