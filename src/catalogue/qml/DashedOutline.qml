import QtQuick
import QtQuick.Shapes
import Ploq.Design

// A rounded rectangle outlined by dashes 4 long with gaps of 4, 1 wide.
Shape {
    id: outline

    property real radius: Theme.radiusPanel
    property color strokeColor: Theme.separator

    ShapePath {
        strokeColor: outline.strokeColor
        strokeWidth: 1
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        // In units of the stroke width.
        dashPattern: [4, 4]
        startX: outline.radius + 0.5
        startY: 0.5

        PathLine { x: outline.width - outline.radius - 0.5; y: 0.5 }
        PathArc {
            x: outline.width - 0.5; y: outline.radius + 0.5
            radiusX: outline.radius; radiusY: outline.radius
        }
        PathLine { x: outline.width - 0.5; y: outline.height - outline.radius - 0.5 }
        PathArc {
            x: outline.width - outline.radius - 0.5; y: outline.height - 0.5
            radiusX: outline.radius; radiusY: outline.radius
        }
        PathLine { x: outline.radius + 0.5; y: outline.height - 0.5 }
        PathArc {
            x: 0.5; y: outline.height - outline.radius - 0.5
            radiusX: outline.radius; radiusY: outline.radius
        }
        PathLine { x: 0.5; y: outline.radius + 0.5 }
        PathArc {
            x: outline.radius + 0.5; y: 0.5
            radiusX: outline.radius; radiusY: outline.radius
        }
    }
}
