import QtQuick
import QtQuick.Layouts
import Ploq.Design

// The one alert and confirmation of the app: title, message and one or two
// buttons. With `cancelText` empty it has only the confirm button. The
// destructive role draws the confirm button red and puts the focus on Cancel;
// otherwise the confirm button takes the focus. Texts are given translated,
// or as translation keys with `textsAreKeys`.
ModalSheet {
    id: alert

    property string title
    property string message
    property string confirmText
    property string cancelText
    property bool destructive: false
    property bool textsAreKeys: false

    readonly property int alertWidth: 320

    // Set when a button ended it; closed any other way (Escape) it cancels.
    property bool decided: false

    signal confirmed()
    signal cancelled()

    width: alert.alertWidth
    initialFocusItem: alert.destructive && cancelButton.visible ? cancelButton : confirmButton

    onAboutToShow: alert.decided = false
    onClosed: {
        if (!alert.decided)
            alert.cancelled()
    }

    function shown(text: string): string {
        return alert.textsAreKeys && text.length > 0 ? Tr.t(text) : text
    }

    // A child rather than the contentItem: the buttons are reached by id,
    // which a deferred contentItem would not allow.
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceGroup
        Accessible.role: Accessible.AlertMessage
        Accessible.name: alert.shown(alert.title)

        AppText {
            objectName: "alertTitle"
            Layout.fillWidth: true
            text: alert.shown(alert.title)
            textStyle: AppText.Callout
            weight: Font.Bold
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            objectName: "alertMessage"
            Layout.fillWidth: true
            visible: alert.message.length > 0
            text: alert.shown(alert.message)
            textStyle: AppText.Subhead
            color: Theme.secondaryLabel
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTight
            spacing: Theme.spaceControl

            SecondaryButton {
                id: cancelButton
                objectName: "alertCancelButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: alert.cancelText.length > 0
                text: alert.shown(alert.cancelText)
                onClicked: {
                    alert.decided = true
                    alert.close()
                    alert.cancelled()
                }
            }
            AppButton {
                id: confirmButton
                objectName: "alertConfirmButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: alert.destructive ? AppButton.Destructive : AppButton.Primary
                text: alert.shown(alert.confirmText)
                onClicked: {
                    alert.decided = true
                    alert.close()
                    alert.confirmed()
                }
            }
        }
    }
}
