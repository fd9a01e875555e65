import QtQuick
import Ploq.Design
import Ploq.Chat

// One ready prompt of the math tutor: its short title in a bubble, indented
// under the header's bubble. It fades and slides in when revealed, after its
// own delay; hovering the line highlights the bubble, a tap chooses it.
Item {
    id: row

    // One row of `MathTutor.prompts`.
    required property int index
    required property string shortText
    required property MathTutor tutor
    // The revision goes first so the binding always depends on it.
    readonly property bool revealed: row.tutor.revealRevision > 0 && row.tutor.isRevealed(row.index)
    readonly property bool highlighted: row.tutor.hoveredTutor === row.shortText

    objectName: "mathTutorRow_" + row.index
    width: parent ? parent.width : 0
    implicitHeight: bubble.height
    opacity: row.revealed ? 1 : 0

    Behavior on opacity {
        SequentialAnimation {
            PauseAnimation { duration: row.index * 100 }
            NumberAnimation { duration: 400; easing.type: Easing.OutQuad }
        }
    }

    // The whole line, its leading indent included, counts as hovering.
    HoverHandler {
        onHoveredChanged: {
            if (hovered)
                row.tutor.hoveredTutor = row.shortText
            else
                row.tutor.leaveRow(row.shortText)
        }
    }

    Rectangle {
        id: bubble
        objectName: "mathTutorRowBubble"
        x: 80
        y: row.revealed ? 0 : 10
        width: Math.min(label.implicitWidth + 32, row.width - 80)
        height: label.implicitHeight + 20
        radius: Theme.radiusRow
        color: row.highlighted ? Theme.accentColor : Theme.chatToolHoverBackColor

        Behavior on y {
            SequentialAnimation {
                PauseAnimation { duration: row.index * 100 }
                NumberAnimation { duration: 400; easing.type: Easing.OutQuad }
            }
        }

        AppText {
            id: label
            x: 16
            y: 10
            width: bubble.width - 32
            text: Tr.t(row.shortText)
            wrapMode: Text.Wrap
            textStyle: AppText.Body
            color: row.highlighted ? "white" : Theme.customLabelColor
        }

        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: row.tutor.choose(row.index)
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
