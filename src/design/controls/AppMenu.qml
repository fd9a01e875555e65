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

    parent: T.Overlay.overlay
    modal: true
    dim: false
    padding: Theme.spaceTight
    margins: Theme.spaceControl
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    T.Overlay.modal: Item {}
    delegate: AppMenuItem {}

    onAboutToShow: menu.reposition()
    onWidthChanged: if (menu.visible) menu.reposition()
    onHeightChanged: if (menu.visible) menu.reposition()

    background: SurfaceBackground {
        implicitWidth: 140
        radius: Theme.radiusRow
    }
}
