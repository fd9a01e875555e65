import QtQuick
import QtQuick.Controls
import Ploq.Design

// A small modal alert with one "OK" button that only closes it.
Popup {
    id: alert

    property string title
    property string message

    anchors.centerIn: Overlay.overlay
    width: 320
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        radius: 12
        color: Theme.customBackgroundColor
        border.width: 1
        border.color: Theme.separator
    }
    contentItem: Column {
        spacing: 10

        Text {
            width: parent.width
            text: alert.title
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontBold
            font.weight: Font.Bold
            font.pixelSize: 15
            color: Theme.customLabelColor
        }
        Text {
            width: parent.width
            text: alert.message
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontRegular
            font.pixelSize: 13
            color: Theme.secondaryLabel
        }
        AppButton {
            objectName: "alertOkButton"
            width: parent.width
            accent: true
            text: Tr.t("OK")
            onClicked: alert.close()
        }
    }
}
