import QtQuick
import QtQuick.Layouts
import Ploq.Design

// Shown over the detail column while the chat store cannot be used: why, and
// where the file is. Chats of this run stay in memory only.
Rectangle {
    id: notice

    property bool shown: false
    property string reason
    property string storePath
    property bool dismissed: false

    objectName: "storeUnavailableNotice"
    visible: shown && !dismissed
    implicitHeight: column.implicitHeight + 24
    color: Theme.storeNoticeBackground
    border.color: Theme.storeNoticeBorder
    border.width: 1

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceGroup
        spacing: Theme.spaceGroup

        Icon {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            name: "triangle-alert"
            color: Theme.errorColor
        }

        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: Theme.spaceTight

            AppText {
                Layout.fillWidth: true
                text: Tr.t("Your chats can't be saved")
                color: Theme.customLabelColor
                textStyle: AppText.Body
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: Tr.t("The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.")
                color: Theme.customLabelColor
                textStyle: AppText.Subhead
                wrapMode: Text.Wrap
            }
            AppText {
                objectName: "storeUnavailableReason"
                Layout.fillWidth: true
                visible: notice.reason.length > 0
                text: notice.reason
                textFormat: Text.PlainText
                color: Theme.secondaryLabel
                textStyle: AppText.Footnote
                wrapMode: Text.Wrap
            }
            TextEdit {
                objectName: "storeUnavailablePath"
                Layout.fillWidth: true
                visible: notice.storePath.length > 0
                text: notice.storePath
                textFormat: Text.PlainText
                readOnly: true
                selectByMouse: true
                color: Theme.secondaryLabel
                font.family: Theme.fontRegular
                font.pixelSize: Theme.typeFootnote
                wrapMode: TextEdit.WrapAnywhere
            }
        }

        IconButton {
            Layout.alignment: Qt.AlignTop
            iconName: "x"
            iconColor: Theme.secondaryLabel
            toolTipText: Tr.t("Close")
            onClicked: notice.dismissed = true
        }
    }
}
