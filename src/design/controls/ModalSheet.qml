import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ploq.Design

// A modal sheet centred in the window over a dimmed screen. While it is open
// nothing beneath it gets keys, clicks or wheel turns. It gives the focus to
// `initialFocusItem` (its first field) when it opens and, when it closes,
// back to `returnFocusItem`, or else to the item that had it before.
Popup {
    id: sheet

    property Item initialFocusItem
    property Item returnFocusItem
    property Item focusBeforeOpen

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: Theme.spaceSection
    closePolicy: Popup.CloseOnEscape
    T.Overlay.modal: Rectangle {
        color: Theme.scrimColor
    }

    onAboutToShow: sheet.focusBeforeOpen = SurfacePlacement.activeFocusItem(sheet.parent)
    onOpened: {
        if (sheet.initialFocusItem)
            sheet.initialFocusItem.forceActiveFocus(Qt.PopupFocusReason)
    }
    onClosed: {
        const target = sheet.returnFocusItem ? sheet.returnFocusItem : sheet.focusBeforeOpen
        sheet.focusBeforeOpen = null
        if (target && target.visible && target.enabled)
            target.forceActiveFocus(Qt.PopupFocusReason)
    }

    background: SurfaceBackground {
        radius: Theme.radiusPanel
        elevation: Theme.elevationSheet
    }
}
