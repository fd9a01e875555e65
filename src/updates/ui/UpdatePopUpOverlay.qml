pragma ComponentBehavior: Bound

import QtQuick
import Ploq.Design
import Ploq.Updates

// The update pop-up over the whole window while an update is required or
// requested: a 35 % black backdrop that swallows every click, and the card
// above it with a soft shadow.
FocusScope {
    id: overlay

    objectName: "updatePopUpOverlay"
    visible: AppUpdateManager.showsPopup
    z: 1000
    readonly property UpdatePopUpView card: cardView
    // The card's corners and its shadow are the pop-up's own.
    readonly property real cardRadius: 20

    // Keys never reach the screen behind while the pop-up is up, and Tab
    // moves between its own buttons only: focus left to the window's chain
    // would land on controls under the backdrop.
    focus: true
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
            cardView.focusNextAction(event.key === Qt.Key_Backtab)
        event.accepted = true
    }
    // Taken on the next turn: made by a loader, the overlay is in the window
    // only once it is complete. A button of the card that has the focus by
    // then keeps it.
    Timer {
        interval: 0
        running: overlay.visible
        onTriggered: {
            if (!overlay.activeFocus)
                overlay.forceActiveFocus(Qt.PopupFocusReason)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.35)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            preventStealing: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    // A 30-point shadow at 25 % black, in rings that fade outwards.
    Repeater {
        model: 10
        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * 3
            anchors.centerIn: overlay.card
            width: overlay.card.width + 2 * spread
            height: overlay.card.height + 2 * spread
            radius: overlay.cardRadius + spread
            color: Qt.rgba(0, 0, 0, 0.25 * 0.18 * (1 - index / 10))
        }
    }

    UpdatePopUpView {
        id: cardView
        anchors.centerIn: parent
        radius: overlay.cardRadius
    }
}
