import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ploq.Design

// A menu of AppMenuItem rows on the shared surface. Open it with
// openFor(control): below the control, or above it when there is no room
// below, moved left at the window's right edge. A click outside only closes
// it; it never reaches what lies beneath.
Menu {
    id: menu

    property Item anchorItem
    readonly property int minimumWidth: 140
    property int gap: Theme.spaceTight
    // Which edges of surface and control line up: Qt.AlignLeft, Qt.AlignRight
    // or Qt.AlignHCenter (centres).
    property int align: Qt.AlignLeft
    // Older form of `align: Qt.AlignRight`.
    property bool alignEnd: false

    function openFor(control: Item) {
        menu.anchorItem = control
        menu.open()
    }
    function reposition() {
        if (!menu.anchorItem || !menu.parent)
            return
        const p = SurfacePlacement.place(SurfacePlacement.rectIn(menu.anchorItem, menu.parent),
                                         Qt.size(menu.width, menu.height),
                                         Qt.size(menu.parent.width, menu.parent.height),
                                         menu.gap, Theme.spaceControl,
                                         menu.alignEnd ? Qt.AlignRight : menu.align)
        menu.x = p.x
        menu.y = p.y
    }

    // As wide as its widest item (the list itself reports no width).
    width: {
        let widest = menu.minimumWidth
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth + menu.leftPadding + menu.rightPadding)
        }
        return widest
    }
    parent: T.Overlay.overlay
    modal: true
    dim: false
    padding: Theme.spaceTight
    margins: Theme.spaceControl
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnReleaseOutside
    // Clear, and it takes the outside press itself; the release closes the
    // surface. (Closed on the press, the press went on to the pointer
    // handlers of the items beneath.)
    T.Overlay.modal: MouseArea {
        acceptedButtons: Qt.AllButtons
        onPressed: mouse => mouse.accepted = true
        onWheel: wheel => wheel.accepted = true
    }

    delegate: AppMenuItem {}

    onAboutToShow: menu.reposition()
    onWidthChanged: if (menu.visible) menu.reposition()
    onHeightChanged: if (menu.visible) menu.reposition()

    background: SurfaceBackground {
        radius: Theme.radiusRow
    }
}
