import QtQuick
import Ploq.Design
import Ploq.Shell

// A clickable settings row; the whole outlined card is the hit area.
SettingRowLabel {
    id: root

    signal activated()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Keys.onReturnPressed: root.activated()
    Keys.onEnterPressed: root.activated()
    Keys.onSpacePressed: root.activated()

    // The row takes the whole press: nothing beneath it also reacts.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.activated()
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    FocusRing {
        shown: root.activeFocus
        baseRadius: root.radius
    }
}
