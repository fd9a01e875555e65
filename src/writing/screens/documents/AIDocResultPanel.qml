import QtQuick
import Ploq.Design
import Ploq.Writing

// The generated document, styled, with its three downloads below it.
Rectangle {
    id: root

    required property AIDocGeneratorViewModel aiDocGeneratorVM
    required property WritingExports exports

    objectName: "docResultPanel"
    color: Theme.customBackgroundColor

    // The panel covers the catalogue; nothing below reacts meanwhile.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
    Text {
        id: heading
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: 16
        text: Tr.t("Result")
        font.family: Theme.fontBold
        font.weight: Font.Bold
        font.pixelSize: 20
        color: Theme.customLabelColor
    }
    Rectangle {
        id: box
        anchors.top: heading.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottom: downloads.top
        anchors.bottomMargin: 24
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.tertiaryLabel

        StyledTextView {
            objectName: "docText"
            anchors.fill: parent
            anchors.margins: 16
            text: root.aiDocGeneratorVM.generatedDoc
        }
    }
    Row {
        id: downloads
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        spacing: 22
        enabled: !root.aiDocGeneratorVM.isGenerating

        DownloadButtonType {
            objectName: "downloadTxtButton"
            text: Tr.t("Download As TXT")
            iconName: "file-text"
            backgroundColor: Theme.mattGreenColor
            onClicked: root.exports.exportSession(root.aiDocGeneratorVM.downloadableSession, "txt")
        }
        DownloadButtonType {
            objectName: "downloadPdfButton"
            text: Tr.t("Download As PDF")
            iconName: "file-type"
            backgroundColor: Theme.errorColor
            onClicked: root.exports.exportSession(root.aiDocGeneratorVM.downloadableSession, "pdf")
        }
        DownloadButtonType {
            objectName: "downloadDocButton"
            text: Tr.t("Download As DOC")
            iconName: "file-pen"
            backgroundColor: Theme.customBlueColor
            onClicked: root.exports.exportSession(root.aiDocGeneratorVM.downloadableSession, "doc")
        }
    }
}
