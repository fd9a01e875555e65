import QtQuick
import QtQuick.Shapes
import Ploq.Design
import Ploq.Formatting

// 32 x 32 copy button, corner radius 8: copies `textToCopy` and shows a green
// check mark for 3.0 s. Its colours follow the appearance.
Rectangle {
    id: root

    property string textToCopy
    readonly property bool copied: feedback.copied

    width: 32
    height: 32
    radius: 8
    color: Theme.copyButtonColor

    CopyFeedback { id: feedback }

    Icon {
        anchors.centerIn: parent
        width: 16
        height: 16
        source: FormattingAssets.copyIcon
        color: Theme.customLabelColor
        opacity: root.copied ? 0 : 1
        scale: root.copied ? 0.4 : 1
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
    }

    Shape {
        id: check
        anchors.centerIn: parent
        width: 14
        height: 14
        opacity: root.copied ? 1 : 0
        scale: root.copied ? 1 : 0.4
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: Theme.mattGreenColor
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 1; startY: 7.5
            PathLine { x: 5.5; y: 12 }
            PathLine { x: 13; y: 2.5 }
        }
    }

    TapHandler {
        onTapped: feedback.copy(root.textToCopy)
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
