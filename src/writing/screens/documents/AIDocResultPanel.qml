import QtQuick
import Ploq.Design
import Ploq.Writing

// The generated document, styled, with its three downloads below it.
Rectangle {
    id: root

    // Between the result's buttons.
    readonly property int buttonSpacing: 22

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
    AppText {
        id: heading
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceCard
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceCard
        text: Tr.t("Result")
        textStyle: AppText.Title2
        color: Theme.customLabelColor
    }
    Rectangle {
        id: box
        anchors.top: heading.bottom
        anchors.topMargin: Theme.spaceGroup
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spaceCard
        anchors.rightMargin: Theme.spaceCard
        anchors.bottom: downloads.top
        anchors.bottomMargin: Theme.spacePage
        radius: Theme.radiusControl
        color: "transparent"
        border.width: 1
        border.color: Theme.tertiaryLabel

        StyledTextView {
            objectName: "docText"
            anchors.fill: parent
            anchors.margins: Theme.spaceCard
            text: root.aiDocGeneratorVM.generatedDoc
        }
    }
    Row {
        id: downloads
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacePage
        spacing: root.buttonSpacing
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
