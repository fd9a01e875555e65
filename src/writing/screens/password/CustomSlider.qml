import QtQuick
import Ploq.Design

// An integer slider that snaps to even values; only the thumb drags.
Item {
    id: root

    property int value: 8
    property int from: 8
    property int to: 16
    readonly property real fraction: (root.value - root.from) / (root.to - root.from)

    // The thumb was dragged to this fraction (0..1) of the width.
    signal dragged(real fraction)

    implicitHeight: 20

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 6
        radius: Theme.radiusHairline
        color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.fraction * root.width
        height: 6
        radius: Theme.radiusHairline
        color: Theme.customBlueColor
    }
    Rectangle {
        id: thumb
        objectName: "sliderThumb"
        anchors.verticalCenter: parent.verticalCenter
        x: root.fraction * root.width - 11
        width: 22
        height: 22
        radius: width / 2
        color: "white"
        border.width: 1
        border.color: Theme.separator

        DragHandler {
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            dragThreshold: 10
            onCentroidChanged: {
                if (!active)
                    return;
                const x = thumb.mapToItem(root, centroid.position.x, 0).x;
                root.dragged(Math.max(0, Math.min(1, x / root.width)));
            }
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
