pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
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

                width: rows.width
                height: cellsRow.height + (divider ? separator.height : 0)

                RowLayout {
                    id: cellsRow
                    width: parent.width - 32
                    spacing: 0

                    Repeater {
                        model: tableRow.cells
                        delegate: TextEdit {
                            id: cell
                            required property string modelData
                            required property int index
                            readonly property real columnWidth: root.table && index < root.table.columnWidths.length
                                                                ? root.table.columnWidths[index] : 0
                            Layout.preferredWidth: columnWidth
                            Layout.minimumWidth: columnWidth
                            Layout.maximumWidth: columnWidth
                            Layout.alignment: Qt.AlignVCenter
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

                CopyButton {
                    visible: tableRow.last
                    anchors.right: parent.right
                    anchors.verticalCenter: cellsRow.verticalCenter
                    textToCopy: root.table ? root.table.copyText : ""
                }

                Rectangle {
                    id: separator
                    visible: tableRow.divider
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.separator
                }
            }
        }
    }
}
