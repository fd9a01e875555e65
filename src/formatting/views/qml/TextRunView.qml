import QtQuick
import Ploq.Design
import Ploq.Formatting

// One segment of a styled text run: selectable rich text. Links open through
// the renderer, which lets only http, https and mailto through. The space
// above the row is the text's top padding; an empty segment is no taller
// than that space.
TextEdit {
    id: root

    // The row's roles, set by the piece stack as it makes the item.
    property string html
    property real gap
    property real lineSpacing
    property color textColor: Theme.customLabelColor
    property FormattedContentRenderer renderer

    topPadding: gap
    height: length === 0 ? gap : implicitHeight
    readOnly: true
    selectByMouse: true
    persistentSelection: false
    textFormat: TextEdit.RichText
    wrapMode: TextEdit.Wrap
    tabStopDistance: 28
    color: textColor
    selectionColor: Theme.textSelectionColor
    selectedTextColor: textColor
    font.family: "Manrope"
    font.pixelSize: Theme.typeSubhead
    text: html
    onLinkActivated: link => { if (root.renderer) root.renderer.openLink(link) }

    InlineImageAlignment {
        document: root.textDocument
    }
    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
