import QtQuick
import Ploq.Design

// The row hover of lists: under the mouse the row gets a rounded highlight,
// grows to 1.03 and tilts back by 3 degrees, eased out over 0.25 s. The
// content goes inside; 8 above and below it, 7 beside the highlight.
Item {
    id: root

    default property alias content: holder.data
    readonly property bool hovered: hover.hovered

    implicitWidth: holder.implicitWidth + 14
    implicitHeight: holder.implicitHeight + 16

    Rectangle {
        objectName: "hoverHighlight"
        anchors.fill: parent
        anchors.leftMargin: 7
        anchors.rightMargin: 7
        radius: 10
        color: root.hovered ? Theme.chatToolHoverBackColor : "transparent"
        Behavior on color {
            ColorAnimation { duration: 250; easing.type: Easing.OutQuad }
        }
    }

    Item {
        id: holder
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        anchors.leftMargin: 7
        anchors.rightMargin: 7
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }

    HoverHandler {
        id: hover
    }

    transform: [
        Rotation {
            origin.x: root.width / 2
            origin.y: root.height / 2
            axis { x: -1; y: 0; z: 0 }
            angle: root.hovered ? 3 : 0
            Behavior on angle {
                NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
            }
        },
        Scale {
            origin.x: root.width / 2
            origin.y: root.height / 2
            xScale: root.hovered ? 1.03 : 1
            yScale: xScale
            Behavior on xScale {
                NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
            }
        }
    ]
}
