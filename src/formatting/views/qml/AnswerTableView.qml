import QtQuick
import Ploq.Design
import Ploq.Formatting

// A table of the answer: the header row, a divider, the body rows with
// dividers between them, cells at 14 points, and the copy button
// (tab-separated text) at the end of the last row. The columns share the
// row's width as the table content decides (narrow columns at their natural
// width, words unbroken), the same for every row. The rows are one item that
// lays out and paints the cells' rich text.
Item {
    id: root

    // The row's roles, set by the piece stack as it makes the item.
    property real gap
    property real fontScale
    property TableContent table
    property color textColor: Theme.customLabelColor
    property FormattedContentRenderer renderer

    implicitHeight: gap + rows.height
    height: implicitHeight

    TableRowsView {
        id: rows
        objectName: "tableRows"
        y: root.gap
        width: root.width
        table: root.table
        textColor: root.textColor
        selectionColor: Theme.textSelectionColor
        dividerColor: Theme.separator
        onLinkActivated: link => { if (root.renderer) root.renderer.openLink(link) }
    }

    // One button for the table, at the end of its last row.
    CopyButton {
        visible: rows.lastRowHeight > 0
        anchors.right: parent.right
        y: rows.y + rows.height - (rows.lastRowHeight + height) / 2
        textToCopy: root.table ? root.table.copyText : ""
    }
}
