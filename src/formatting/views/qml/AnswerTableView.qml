pragma ComponentBehavior: Bound

import QtQuick
import Ploq.Design
import Ploq.Formatting

// A table of the answer: the header row, a divider, the body rows with
// dividers between them, cells at 14 points, and the copy button
// (tab-separated text) at the end of the last row. The columns share the
// row's width as the table content decides (narrow columns at their natural
// width, words unbroken), the same for every row.
Item {
    id: root

    // The row's roles, set by the piece stack as it makes the item.
    property real gap
    property real fontScale
    property TableContent table
    property color textColor: Theme.customLabelColor
    property FormattedContentRenderer renderer

    // Height of the last body row, which carries the copy button; 0 when the
    // table has no body rows (and so no button).
    property real lastRowHeight: 0

    implicitHeight: gap + rows.height
    height: implicitHeight

    Binding {
        target: root.table
        property: "availableWidth"
        value: root.width - 32
        when: root.table !== null
    }

    Column {
        id: rows
        y: root.gap
        width: root.width

        Repeater {
            model: root.table ? root.table.rows : null

            delegate: Item {
                id: tableRow
                required property var cells
                required property bool header
                required property bool last
                required property bool divider
                // Read once per row: each cell takes its column's width from it.
                readonly property list<real> widths: root.table ? root.table.columnWidths : []

                width: rows.width
                height: cellsRow.height + (divider ? 1 : 0)

                Binding {
                    target: root
                    property: "lastRowHeight"
                    value: cellsRow.height
                    when: tableRow.last
                }

                // Cells at their column's width from the start, so that each
                // lays out its text once.
                Row {
                    id: cellsRow

                    Repeater {
                        model: tableRow.cells
                        delegate: TextEdit {
                            id: cell
                            required property string modelData
                            required property int index

                            anchors.verticalCenter: parent.verticalCenter
                            width: index < tableRow.widths.length ? tableRow.widths[index] : 0
                            padding: 16
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.RichText
                            wrapMode: TextEdit.Wrap
                            color: root.textColor
                            selectionColor: Theme.textSelectionColor
                            selectedTextColor: root.textColor
                            font.family: FormattingAssets.textFamily
                            font.pixelSize: 13
                            text: modelData
                            onLinkActivated: link => { if (root.renderer) root.renderer.openLink(link) }
                            InlineImageAlignment {
                                document: cell.textDocument
                            }
                            HoverHandler {
                                cursorShape: cell.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
                            }
                        }
                    }
                }

                Rectangle {
                    visible: tableRow.divider
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.separator
                }
            }
        }
    }

    // One button for the table, at the end of its last row.
    CopyButton {
        visible: root.lastRowHeight > 0
        anchors.right: parent.right
        y: rows.y + rows.height - (root.lastRowHeight + height) / 2
        textToCopy: root.table ? root.table.copyText : ""
    }
}
