import QtQuick
import Ploq.Chat

// One card of the empty state: its content padded by 18 x scale on a
// rounded background. Under the pointer it grows slightly, tilts back and
// casts a shadow (ease-out, 0.25 s); a click runs `clicked`.
Item {
    id: card

    property real factor: 1
    // Hover counts only while the chat surface is frontmost.
    property bool interactive: true
    property color baseColor
    property color tintColor: "transparent"
    property color gradientCenterColor
    property color gradientEdgeColor
    property real gradientRadius: 0
    default property alias content: holder.data
    readonly property bool hovered: hover.hovered && card.interactive
    readonly property real padding: 18 * card.factor

    signal clicked()

    implicitWidth: holder.childrenRect.width + 2 * card.padding
    implicitHeight: holder.childrenRect.height + 2 * card.padding
    scale: card.hovered ? 1.02 : 1
    transform: Rotation {
        origin.x: card.width / 2
        origin.y: card.height / 2
        axis { x: -1; y: 0; z: 0 }
        angle: card.hovered ? 2 : 0
        Behavior on angle {
            NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
        }
    }

    Behavior on scale {
        NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
    }

    // The shadow: black at 0.2 with radius 3 and offset 3 (x scale),
    // softened by a few widening layers.
    Item {
        id: shadow
        anchors.fill: parent
        opacity: card.hovered ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
        }
        Rectangle {
            x: -1 * card.factor
            y: (3 - 1) * card.factor
            width: card.width + 2 * card.factor
            height: card.height + 2 * card.factor
            radius: 17 * card.factor
            color: Qt.rgba(0, 0, 0, 0.2 / 3)
        }
        Rectangle {
            x: -2 * card.factor
            y: (3 - 2) * card.factor
            width: card.width + 4 * card.factor
            height: card.height + 4 * card.factor
            radius: 18 * card.factor
            color: Qt.rgba(0, 0, 0, 0.2 / 3)
        }
        Rectangle {
            x: -3 * card.factor
            y: (3 - 3) * card.factor
            width: card.width + 6 * card.factor
            height: card.height + 6 * card.factor
            radius: 19 * card.factor
            color: Qt.rgba(0, 0, 0, 0.2 / 3)
        }
    }

    EmptyStateCardBackdrop {
        anchors.fill: parent
        radius: 16 * card.factor
        baseColor: card.baseColor
        tintColor: card.tintColor
        gradientCenterColor: card.gradientCenterColor
        gradientEdgeColor: card.gradientEdgeColor
        gradientRadius: card.gradientRadius
    }

    Item {
        id: holder
        x: card.padding
        y: card.padding
        width: childrenRect.width
        height: childrenRect.height
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: card.clicked()
    }
}
