pragma ComponentBehavior: Bound

import QtQuick
import Ploq.Design
import Ploq.Navigation
import Ploq.History

// The history list: one row per session the search keeps. Rows hand their
// clicks, export and delete to the panel; rename goes to the sheet of the
// sidebar, which lives outside the list.
ListView {
    id: list

    required property SideBarPanel panel

    signal renameRequested(ChatSession session)

    clip: true
    spacing: Theme.spaceTight
    topMargin: Theme.spaceHairline
    bottomMargin: Theme.spaceGroup
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    model: list.panel.searchResults
    delegate: SaveHistoryRowView {
        id: historyRow

        onClicked: list.panel.openSession(historyRow.session)
        onRenameRequested: list.renameRequested(historyRow.session)
        onExportRequested: list.panel.requestExport(historyRow.session)
        onDeleteRequested: list.panel.requestDelete(historyRow.session)
    }
}
