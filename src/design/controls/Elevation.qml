pragma ComponentBehavior: Bound

import QtQuick
import Ploq.Design

// The soft shadow under a raised surface, drawn as a few widening rounded
// layers (it needs no shader, so it shows with every renderer). Put it as the
// first child of the surface, filling it.
Item {
    id: root

    property real radius: Theme.radiusCard
    // How far the shadow reaches: Theme.elevationRaised, Popover or Sheet.
    property int level: Theme.elevationPopover

    readonly property int layers: 4

    z: -1
    Repeater {
        model: root.level > 0 ? root.layers : 0
        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * root.level / root.layers
            x: -spread
            y: -spread + root.level / 4
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: root.radius + spread
            color: Qt.rgba(Theme.shadowColor.r, Theme.shadowColor.g, Theme.shadowColor.b,
                           Theme.shadowColor.a / root.layers)
        }
    }
}
