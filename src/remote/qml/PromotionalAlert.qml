import QtQuick
import QtQuick.Layouts
import Ploq.Design
import Ploq.Remote

// The promotional alert: the promoted app's icon (the app's own icon while it
// has none), the remote title and text, the action button and "Cancel".
// Every text is the remote section's, shown as plain text and not translated.
ModalSheet {
    id: alert

    readonly property int alertWidth: 320
    readonly property int iconSide: 80

    objectName: "promotionalAlert"
    width: alert.alertWidth
    visible: PromotionalAlertPresenter.shown
    initialFocusItem: actionButton
    // Escape counts as "Cancel"; after a button it finds nothing left to do.
    onClosed: PromotionalAlertPresenter.finish(false)

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceGroup
        Accessible.role: Accessible.AlertMessage
        Accessible.name: PromotionalAlertPresenter.title

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: alert.iconSide
            Layout.preferredHeight: alert.iconSide

            PromotionalIconImage {
                objectName: "promotionalIcon"
                anchors.fill: parent
                visible: PromotionalAlertPresenter.hasIcon
            }
            Image {
                anchors.fill: parent
                visible: !PromotionalAlertPresenter.hasIcon
                source: "qrc:/ploq/brand/app.ploq.Ploq.svg"
                sourceSize.width: alert.iconSide * 2
                sourceSize.height: alert.iconSide * 2
                fillMode: Image.PreserveAspectFit
            }
        }
        AppText {
            objectName: "promotionalTitle"
            Layout.fillWidth: true
            text: PromotionalAlertPresenter.title
            textFormat: Text.PlainText
            textStyle: AppText.Callout
            weight: Font.Bold
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            objectName: "promotionalMessage"
            Layout.fillWidth: true
            visible: text.length > 0
            text: PromotionalAlertPresenter.message
            textFormat: Text.PlainText
            textStyle: AppText.Subhead
            color: Theme.secondaryLabel
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTight
            spacing: Theme.spaceControl

            PrimaryButton {
                id: actionButton
                objectName: "promotionalActionButton"
                Layout.fillWidth: true
                text: PromotionalAlertPresenter.buttonTitle
                onClicked: PromotionalAlertPresenter.finish(true)
            }
            SecondaryButton {
                objectName: "promotionalCancelButton"
                Layout.fillWidth: true
                text: "Cancel"
                onClicked: PromotionalAlertPresenter.finish(false)
            }
        }
    }
}
