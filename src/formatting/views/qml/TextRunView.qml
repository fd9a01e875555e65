import QtQuick
import Ploq.Formatting

// One segment of a styled text run: selectable rich text. Links open through
// the renderer, which lets only http, https and mailto through.
Item {
    id: root

    required property string html
    required property real gap
    required property real lineSpacing
    property color textColor: "#1C1C1E"
    property FormattedContentRenderer renderer

    implicitHeight: gap + (empty ? 0 : body.implicitHeight)
    height: implicitHeight
    readonly property bool empty: body.length === 0

    TextEdit {
        id: body
        y: root.gap
        width: root.width
        visible: !root.empty
        clip: true
        readOnly: true
        selectByMouse: true
        persistentSelection: false
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        tabStopDistance: 28
        color: root.textColor
        selectionColor: "#B3D7FF"
        selectedTextColor: root.textColor
        font.family: "Manrope"
        font.pixelSize: 13
        text: root.html
        onLinkActivated: link => { if (root.renderer) root.renderer.openLink(link) }

        HoverHandler {
            cursorShape: body.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
        }
    }
}
