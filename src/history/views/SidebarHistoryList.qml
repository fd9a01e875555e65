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
    topMargin: 2
    bottomMargin: 12
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    model: list.panel.searchResults
    delegate: SaveHistoryRowView {
        id: historyRow

        // Rows are made by the list, outside this file's scope: they reach
        // it through the attached view.
        readonly property SidebarHistoryList owner: historyRow.ListView.view as SidebarHistoryList
        onClicked: historyRow.owner.panel.openSession(historyRow.session)
        onRenameRequested: historyRow.owner.renameRequested(historyRow.session)
        onExportRequested: historyRow.owner.panel.requestExport(historyRow.session)
        onDeleteRequested: historyRow.owner.panel.requestDelete(historyRow.session)
    }
}
