import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ploq.Design

// A popover: the shared surface opened next to a control with openFor(). It
// opens below the control, or above it when there is no room below, and moves
// left at the window's right edge; with side Beside it opens next to the
// control. A click outside only closes it (the click never reaches what lies
// beneath); Escape closes it too.
Popup {
    id: popover

    enum Side { Below, Beside }

    property Item anchorItem
    property int gap: Theme.spaceInline
    // Which edges of surface and control line up: Qt.AlignLeft, Qt.AlignRight
    // or Qt.AlignHCenter (centres).
    property int align: Qt.AlignLeft
    // Older form of `align: Qt.AlignRight`.
    property bool alignEnd: false
    // Below (or above) the control, or beside it (after it, or before it at
    // the window's right edge).
    property int side: PopoverSurface.Below

    function openFor(control: Item) {
        popover.anchorItem = control
        popover.open()
    }
    function reposition() {
        if (!popover.anchorItem || !popover.parent)
            return
        const anchor = SurfacePlacement.rectIn(popover.anchorItem, popover.parent)
        const size = Qt.size(popover.width, popover.height)
        const bounds = Qt.size(popover.parent.width, popover.parent.height)
        const p = popover.side === PopoverSurface.Beside
                ? SurfacePlacement.placeBeside(anchor, size, bounds, popover.gap, Theme.spaceControl)
                : SurfacePlacement.place(anchor, size, bounds, popover.gap, Theme.spaceControl,
                                           popover.alignEnd ? Qt.AlignRight : popover.align)
        popover.x = p.x
        popover.y = p.y
    }

    parent: T.Overlay.overlay
    modal: true
    dim: false
    focus: true
    padding: Theme.spaceGroup
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    T.Overlay.modal: Item {}

    onAboutToShow: popover.reposition()
    onWidthChanged: if (popover.visible) popover.reposition()
    onHeightChanged: if (popover.visible) popover.reposition()

    background: SurfaceBackground {}
}
