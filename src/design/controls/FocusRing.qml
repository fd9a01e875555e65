import QtQuick
import Ploq.Design

// The keyboard focus ring: drawn just outside its parent while `shown`.
Rectangle {
    id: ring

    property bool shown: false
    property real baseRadius: Theme.radiusControl

    anchors.fill: parent
    anchors.margins: -Theme.focusRingWidth - 1
    radius: ring.baseRadius + Theme.focusRingWidth + 1
    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.customBlueColor
    visible: ring.shown
}
