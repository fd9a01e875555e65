import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ploq.Design
import Ploq.Remote

// The package's one-time disclaimer sheet, 600 wide: heading, justified
// paragraphs, an optional additional block, the agreement line with its two
// links and the accept button. Every text is the caller's, shown as it is.
ModalSheet {
    id: sheet

    readonly property int sheetWidth: 600
    readonly property int additionalBlockGap: 25

    objectName: "packageDisclaimerSheet"
    width: sheet.sheetWidth
    height: Math.min(sheet.implicitHeight, sheet.parent ? sheet.parent.height - 2 * Theme.spaceWide : sheet.implicitHeight)
    padding: Theme.spaceNone
    // Only the accept button closes it.
    closePolicy: Popup.NoAutoClose
    visible: DisclaimerPresenter.shown
    initialFocusItem: acceptButton

    // A child rather than the contentItem: the button is reached by id,
    // which a deferred contentItem would not allow.
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceNone

        // Heading.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceSection
            Layout.rightMargin: Theme.spaceSection
            Layout.topMargin: Theme.spaceSection
            spacing: Theme.spaceControl
            AppText {
                objectName: "disclaimerTitle"
                Layout.fillWidth: true
                text: DisclaimerPresenter.title
                textFormat: Text.PlainText
                textStyle: AppText.Title2
                wrapMode: Text.Wrap
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Theme.borderWidth
                color: Theme.separator
            }
        }

        Flickable {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: paragraphs.implicitHeight
            contentHeight: paragraphs.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: body.contentHeight > body.height

            ColumnLayout {
                id: paragraphs
                x: Theme.spaceSection
                width: body.width - 2 * Theme.spaceSection
                spacing: Theme.spaceNone

                Item { implicitHeight: Theme.spaceSection }
                AppText {
                    objectName: "disclaimerDescription"
                    Layout.fillWidth: true
                    text: DisclaimerPresenter.description
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignJustify
                }
                AppText {
                    objectName: "disclaimerImportantNote"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceControl
                    text: DisclaimerPresenter.importantNote
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignJustify
                }
                ColumnLayout {
                    objectName: "disclaimerAdditionalBlock"
                    Layout.fillWidth: true
                    Layout.topMargin: sheet.additionalBlockGap
                    visible: DisclaimerPresenter.hasAdditionalInformation
                    spacing: Theme.spaceControl
                    AppText {
                        Layout.fillWidth: true
                        text: DisclaimerPresenter.additionalInformationTitle
                        textFormat: Text.PlainText
                        textStyle: AppText.Title2
                        wrapMode: Text.Wrap
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: Theme.borderWidth
                        color: Theme.separator
                    }
                    AppText {
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.spaceControl
                        text: DisclaimerPresenter.additionalInformationText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignJustify
                    }
                }
            }
        }

        // Agreement line: the caller's text runs straight into the first link.
        AppText {
            id: agreement
            objectName: "disclaimerAgreement"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceSection
            Layout.rightMargin: Theme.spaceSection
            Layout.topMargin: Theme.spaceControl
            Layout.bottomMargin: Theme.spaceSection
            text: DisclaimerPresenter.shown ? DisclaimerPresenter.agreementLine(Theme.systemBlue) : ""
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            linkColor: Theme.systemBlue
            onLinkActivated: link => DisclaimerPresenter.openLink(link)
            HoverHandler {
                cursorShape: agreement.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceSection
            Layout.rightMargin: Theme.spaceSection
            Layout.bottomMargin: Theme.spaceSection
            Item { Layout.fillWidth: true }
            PrimaryButton {
                id: acceptButton
                objectName: "disclaimerAcceptButton"
                text: DisclaimerPresenter.buttonText
                onClicked: DisclaimerPresenter.accept()
            }
        }
    }

    Component.onCompleted: DisclaimerPresenter.attachView()
    Component.onDestruction: DisclaimerPresenter.detachView()
}
