import QtQuick
import Ploq.Design
import Ploq.Shell

// A clickable settings row; the whole outlined card is the hit area.
SettingRowLabel {
    id: root

    signal activated()

    activeFocusOnTab: true
    Keys.onReturnPressed: root.activated()
    Keys.onSpacePressed: root.activated()

    TapHandler {
        onTapped: root.activated()
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "transparent"
        border.width: 2
        border.color: Theme.customBlueColor
        visible: root.activeFocus
    }
}
