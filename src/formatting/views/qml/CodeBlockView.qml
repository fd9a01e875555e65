pragma ComponentBehavior: Bound

import QtQuick
import Ploq.Design
import Ploq.Formatting

// A code block: rounded outlined panel, a header bar with "Code Block", the
// language name and its icon, the code (plain until its highlighting is
// ready) and the copy button at the bottom-trailing corner. The code keeps
// clear of the button's column and the panel is tall enough for the button
// to sit below the header bar, so nothing overlaps at any width.
Item {
    id: root

    // The row's roles, set by the piece stack as it makes the item.
    property real gap
    property real fontScale
    property string code
    property string language
    property url languageIcon
    // The code in chunks of lines, plain until its highlighting is ready.
    property CodeChunks chunks
    property bool highlighted
    property color textColor: Theme.customLabelColor

    readonly property real headerHeight: 33
    readonly property real padding: 16
    // The copy button's column beside the code: its width and a gap.
    readonly property real buttonGutter: copyButton.width + 8

    implicitHeight: gap + panel.height
    height: implicitHeight

    Rectangle {
        id: panel
        objectName: "codePanel"
        y: root.gap
        width: root.width
        height: Math.max(body.implicitHeight + root.headerHeight + 3 + root.padding,
                         root.headerHeight + 8 + copyButton.height + root.padding)
        radius: Theme.radiusRow
        color: "transparent"
        border.color: Theme.answerLineColor
        border.width: 1

        CullingColumn {
            id: body
            objectName: "codeText"
            x: root.padding
            y: root.headerHeight + 3
            width: Math.max(0, panel.width - 2 * root.padding - root.buttonGutter)

            Repeater {
                model: root.chunks
                delegate: TextEdit {
                    required property string chunkText
                    required property bool rich

                    width: body.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    // Format first, then text, in one step: a TextEdit that
                    // turns plain while it holds rich text shows that text's
                    // markup, and the two roles arrive in either order.
                    function showChunk() {
                        textFormat = rich ? TextEdit.RichText : TextEdit.PlainText
                        text = chunkText
                    }
                    onRichChanged: showChunk()
                    onChunkTextChanged: showChunk()
                    Component.onCompleted: showChunk()
                    color: root.textColor
                    selectionColor: Theme.textSelectionColor
                    selectedTextColor: root.textColor
                    font.family: FormattingAssets.codeFamily
                    font.pixelSize: Math.round(12 * root.fontScale)
                    tabStopDistance: 4 * fontMetrics.averageCharacterWidth
                }
            }
            FontMetrics {
                id: fontMetrics
                font.family: FormattingAssets.codeFamily
                font.pixelSize: Math.round(12 * root.fontScale)
            }
        }

        CopyButton {
            id: copyButton
            objectName: "codeCopyButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: root.padding
            textToCopy: root.code
        }
    }

    // Header bar over the panel's top edge: its two top corners rounded (8).
    Item {
        id: header
        objectName: "codeHeader"
        y: root.gap
        width: root.width
        height: root.headerHeight
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + 8
            radius: Theme.radiusControl
            color: Theme.codeHeaderColor
        }

        Text {
            id: title
            objectName: "codeTitle"
            x: root.padding
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - 2 * root.padding)
            elide: Text.ElideRight
            text: Tr.t("Code Block")
            color: root.textColor
            font.family: FormattingAssets.textFamily
            font.pixelSize: Math.round(13 * root.fontScale)
            font.weight: Font.Medium
        }

        Row {
            id: languageRow
            objectName: "codeLanguage"
            anchors.right: parent.right
            anchors.rightMargin: root.padding
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceControl
            visible: root.language.length > 0

            Text {
                anchors.verticalCenter: parent.verticalCenter
                // Long names give way before they would reach the title.
                width: Math.max(0, Math.min(implicitWidth,
                                            header.width - 2 * root.padding - title.width - 16
                                            - (icon.visible ? icon.width + languageRow.spacing : 0)))
                elide: Text.ElideRight
                text: root.language
                textFormat: Text.PlainText
                color: root.textColor
                font.family: FormattingAssets.textFamily
                font.pixelSize: Math.round(13 * root.fontScale)
            }
            Image {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: String(root.languageIcon).length > 0
                width: 16
                height: 16
                sourceSize.width: 32
                sourceSize.height: 32
                asynchronous: true
                source: root.languageIcon
            }
        }
    }
}
