import QtQuick
import QtQuick.Shapes
import Ploq.Design
import Ploq.Formatting

// 32 x 32 copy button, corner radius 8: copies `textToCopy` and shows a green
// check mark for 3.0 s. Its colours follow the appearance. The check mark is
// made only while it shows: a button that is never pressed stays light.
Rectangle {
    id: root

    property string textToCopy
    readonly property bool copied: feedback.copied
    // 0 shows the copy icon, 1 the check mark; both scale and fade with it.
    property real progress: copied ? 1 : 0

    width: 32
    height: 32
    radius: Theme.radiusControl
    color: Theme.copyButtonColor

    Behavior on progress {
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutBack
        }
    }

    CopyFeedback {
        id: feedback
    }

    Icon {
        anchors.centerIn: parent
        width: 16
        height: 16
        source: FormattingAssets.copyIcon
        color: Theme.customLabelColor
        opacity: 1 - root.progress
        scale: 1 - 0.6 * root.progress
    }

    Loader {
        anchors.centerIn: parent
        active: root.progress > 0
        opacity: root.progress
        scale: 0.4 + 0.6 * root.progress
        sourceComponent: Shape {
            width: 14
            height: 14
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: Theme.mattGreenColor
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 1
                startY: 7.5

                PathLine {
                    x: 5.5
                    y: 12
                }
                PathLine {
                    x: 13
                    y: 2.5
                }
            }
        }
    }

    TapHandler {
        onTapped: feedback.copy(root.textToCopy)
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
