import QtQuick
import QtQuick.Layouts
import Ploq.Formatting

// A table of the answer: the header row, a divider, the body rows with
// dividers between them, cells at 14 points sharing their row's width, and
// the copy button (tab-separated text) at the end of the last row.
Item {
    id: root

    required property real gap
    required property real fontScale
    required property QtObject table
    property color textColor: "#1C1C1E"
    property FormattedContentRenderer renderer

    implicitHeight: gap + rows.height
    height: implicitHeight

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
                            required property string modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.minimumWidth: 0
                            Layout.alignment: Qt.AlignVCenter
                            padding: 16
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.RichText
                            wrapMode: TextEdit.Wrap
                            color: root.textColor
                            selectionColor: "#B3D7FF"
                            selectedTextColor: root.textColor
                            font.family: FormattingAssets.textFamily
                            font.pixelSize: 13
                            text: modelData
                            onLinkActivated: link => { if (root.renderer) root.renderer.openLink(link) }
                            HoverHandler {
                                cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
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
                    color: Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.15)
                }
            }
        }
    }
}
