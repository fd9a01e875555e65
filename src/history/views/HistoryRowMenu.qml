import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ploq.Design
import Ploq.History

// The menu of a history row: Rename, Export (not while the session is
// streaming) and Delete. It opens below its button, or above it on the last
// rows. Any key press closes it and still reaches its target, so it leaves
// the focus where it is.
PopoverSurface {
    id: menu

    property bool generating: false

    signal renameChosen()
    signal exportChosen()
    signal deleteChosen()

    objectName: "historyRowMenu"
    readonly property int minimumWidth: 116
    readonly property int edgePadding: 7

    // Wider where a language's labels need it.
    width: Math.max(menu.minimumWidth, implicitWidth)
    focus: false
    alignEnd: true
    gap: Theme.spaceTight
    padding: Theme.spaceNone
    topPadding: menu.edgePadding
    bottomPadding: menu.edgePadding
    leftPadding: Theme.borderWidth
    rightPadding: Theme.borderWidth
    closePolicy: Popup.CloseOnReleaseOutside

    background: SurfaceBackground {
        radius: Theme.radiusRow
    }
    contentItem: ColumnLayout {
        spacing: Theme.spaceNone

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
