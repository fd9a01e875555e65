import QtQuick
import QtQuick.Shapes
import Ploq.Design

// A rounded rectangle drawn as a 4-on, 4-off dashed line, half a pixel in
// from the edges so the 1-wide stroke stays sharp.
Shape {
    id: outline

    property real radius: 18
    property color strokeColor: Theme.separator
    readonly property real r: Math.min(outline.radius, outline.width / 2, outline.height / 2)

    ShapePath {
        strokeColor: outline.strokeColor
        strokeWidth: 1
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        dashPattern: [4, 4]
        startX: outline.r
        startY: 0.5

        PathLine { x: outline.width - outline.r; y: 0.5 }
        PathArc { x: outline.width - 0.5; y: outline.r; radiusX: outline.r - 0.5; radiusY: outline.r - 0.5 }
        PathLine { x: outline.width - 0.5; y: outline.height - outline.r }
        PathArc { x: outline.width - outline.r; y: outline.height - 0.5; radiusX: outline.r - 0.5; radiusY: outline.r - 0.5 }
        PathLine { x: outline.r; y: outline.height - 0.5 }
        PathArc { x: 0.5; y: outline.height - outline.r; radiusX: outline.r - 0.5; radiusY: outline.r - 0.5 }
        PathLine { x: 0.5; y: outline.r }
        PathArc { x: outline.r; y: 0.5; radiusX: outline.r - 0.5; radiusY: outline.r - 0.5 }
    }
}
