import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ploq.Design

// A small modal alert of the chat screen: localised title and message, an
// optional destructive button beside the closing one.
Popup {
    id: alert

    property string title
    property string message
    property string closeText: "OK"
    // Empty: only the closing button.
    property string destructiveText

    signal destructiveClicked()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    padding: 20
    width: 360
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        radius: 12
        color: Theme.customBackgroundColor
        border.width: 1
        border.color: Theme.separator
    }

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            Layout.fillWidth: true
            text: Tr.t(alert.title)
            font.family: Theme.fontBold
            font.pixelSize: 15
            color: Theme.customLabelColor
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            Layout.fillWidth: true
            text: Tr.t(alert.message)
            font.family: Theme.fontRegular
            font.pixelSize: 13
            color: Theme.secondaryLabel
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            spacing: 10
            AppButton {
                objectName: "alertCloseButton"
                text: Tr.t(alert.closeText)
                onClicked: alert.close()
            }
            AppButton {
                objectName: "alertDestructiveButton"
                visible: alert.destructiveText.length > 0
                accent: true
                text: Tr.t(alert.destructiveText)
                onClicked: {
                    alert.close()
                    alert.destructiveClicked()
                }
            }
        }
    }
}
