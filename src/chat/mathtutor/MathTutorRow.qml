import QtQuick
import Ploq.Design

// One ready prompt of the math tutor: its short title in a bubble, indented
// under the header's bubble. It fades and slides in when revealed, after its
// own delay; hovering the line highlights the bubble, a tap chooses it.
Item {
    id: row

    required property int index
    required property string shortText
    property bool revealed: false
    property bool highlighted: false

    signal hoverChanged(bool inside)
    signal chosen()

    implicitHeight: bubble.height
    opacity: row.revealed ? 1 : 0

    Behavior on opacity {
        SequentialAnimation {
            PauseAnimation { duration: row.index * 100 }
            NumberAnimation { duration: 400; easing.type: Easing.OutQuad }
        }
    }

    HoverHandler {
        onHoveredChanged: row.hoverChanged(hovered)
    }

    Rectangle {
        id: bubble
        objectName: "mathTutorRowBubble"
        x: 80
        y: row.revealed ? 0 : 10
        width: Math.min(label.implicitWidth + 32, row.width - 80)
        height: label.implicitHeight + 20
        radius: 10
        color: row.highlighted ? Theme.accentColor : Theme.chatToolHoverBackColor

        Behavior on y {
            SequentialAnimation {
                PauseAnimation { duration: row.index * 100 }
                NumberAnimation { duration: 400; easing.type: Easing.OutQuad }
            }
        }

        Text {
            id: label
            x: 16
            y: 10
            width: bubble.width - 32
            text: Tr.t(row.shortText)
            wrapMode: Text.Wrap
            font.family: Theme.fontRegular
            font.pixelSize: 14
            color: row.highlighted ? "white" : Theme.customLabelColor
        }

        TapHandler {
            onTapped: row.chosen()
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
