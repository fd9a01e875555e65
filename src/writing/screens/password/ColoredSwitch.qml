import QtQuick
import Ploq.Design

// A 46 by 26 switch: blue when on, grey when off; a click flips it.
Rectangle {
    id: root

    property bool checked: false

    signal toggled(bool on)

    width: 46
    height: 26
    radius: height / 2
    color: root.checked ? Theme.customBlueColor : Qt.rgba(0.5, 0.5, 0.5, 0.35)
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked
    Keys.onSpacePressed: root.toggled(!root.checked)

    FocusRing {
        shown: root.activeFocus
        baseRadius: root.radius
    }

    Rectangle {
        width: 22
        height: 22
        radius: width / 2
        color: "white"
        anchors.verticalCenter: parent.verticalCenter
        x: (parent.width - width) / 2 + (root.checked ? 10 : -10)
        Behavior on x {
            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
        }
    }
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.toggled(!root.checked)
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
