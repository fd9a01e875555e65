import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// The accent New Chat button with its Ctrl+N shortcut and shortcut badge.
Button {
    id: control

    signal triggered()

    implicitHeight: 36
    padding: Theme.spaceNone
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onClicked: control.triggered()

    Shortcut {
        sequence: "Ctrl+N"
        context: Qt.WindowShortcut
        onActivated: control.triggered()
    }

    contentItem: SidebarNewChatLabel {
        text: control.text
    }
    background: Rectangle {
        radius: Theme.radiusCard
        color: control.down ? Qt.darker(Theme.olympicBlueColor, 1.15) : Theme.olympicBlueColor
        FocusRing {
            shown: control.visualFocus
            baseRadius: Theme.radiusCard
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
