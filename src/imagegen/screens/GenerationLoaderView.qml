import QtQuick
import QtQuick.Shapes
import Ploq.Design

// The generation loader: an accent arc turning once per revolution.
Item {
    id: root

    property real frameSide: 48
    property real ringDiameter: 29
    property real ringWidth: 3
    property real arcFraction: 0.15
    property int revolutionDuration: 900

    implicitWidth: root.frameSide
    implicitHeight: root.frameSide

    Shape {
        id: ring
        anchors.centerIn: parent
        width: root.ringDiameter
        height: root.ringDiameter
        antialiasing: true

        ShapePath {
            strokeColor: Theme.accentColor
            strokeWidth: root.ringWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.ringDiameter / 2
                centerY: root.ringDiameter / 2
                radiusX: (root.ringDiameter - root.ringWidth) / 2
                radiusY: (root.ringDiameter - root.ringWidth) / 2
                startAngle: -90 - 360 * root.arcFraction
                sweepAngle: 360 * root.arcFraction
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: root.revolutionDuration
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
