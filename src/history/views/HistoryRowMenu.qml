import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ploq.Design
import Ploq.History

// The menu of a history row: Rename, Export (not while the session is
// streaming) and Delete. Any key press closes it and still reaches its target.
Popup {
    id: menu

    property bool generating: false

    signal renameChosen()
    signal exportChosen()
    signal deleteChosen()

    objectName: "historyRowMenu"
    // Wider where a language's labels need it.
    width: Math.max(116, implicitWidth)
    padding: 0
    topPadding: 7
    bottomPadding: 7
    leftPadding: 1
    rightPadding: 1
    closePolicy: Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 10
        color: Theme.customBackgroundColor
        border.width: 1
        border.color: Theme.separator
    }
    contentItem: ColumnLayout {
        spacing: 0

        HistoryRowMenuItem {
            objectName: "historyRowRename"
            Layout.fillWidth: true
            iconName: "pencil"
            text: Tr.t("Rename")
            onClicked: {
                menu.close()
                menu.renameChosen()
            }
        }
        HistoryRowMenuItem {
            objectName: "historyRowExport"
            Layout.fillWidth: true
            iconName: "upload"
            text: Tr.t("Export")
            enabled: !menu.generating
            onClicked: {
                menu.exportChosen()
                menu.close()
            }
        }
        HistoryRowMenuItem {
            objectName: "historyRowDelete"
            Layout.fillWidth: true
            iconName: "trash-2"
            text: Tr.t("Delete")
            textColor: Theme.errorColor
            onClicked: {
                menu.deleteChosen()
                menu.close()
            }
        }
    }

    HistoryKeyMonitor {
        active: menu.opened
        onKeyPressed: menu.close()
    }
}
