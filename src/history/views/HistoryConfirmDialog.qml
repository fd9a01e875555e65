import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ploq.Design

// A modal confirmation of the sidebar: title, message, and either a
// destructive "Delete" with "Cancel" or a single "OK".
Popup {
    id: dialog

    property string title
    property string message
    property bool destructive: true

    signal confirmed()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 340
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        radius: 14
        color: Theme.customBackgroundColor
        border.width: 1
        border.color: Theme.separator
    }

    contentItem: ColumnLayout {
        spacing: 10

        Text {
            Layout.fillWidth: true
            text: dialog.title
            color: Theme.customLabelColor
            font.family: Theme.fontBold
            font.weight: Font.Bold
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: dialog.message
            color: Theme.secondaryLabel
            font.family: Theme.fontRegular
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 6
            spacing: 8

            AppButton {
                visible: dialog.destructive
                text: Tr.t("Cancel")
                onClicked: dialog.close()
            }
            HistoryDestructiveButton {
                objectName: "historyConfirmButton"
                visible: dialog.destructive
                text: Tr.t("Delete")
                onClicked: {
                    dialog.confirmed()
                    dialog.close()
                }
            }
            AppButton {
                visible: !dialog.destructive
                accent: true
                text: Tr.t("OK")
                onClicked: dialog.close()
            }
        }
    }
}
