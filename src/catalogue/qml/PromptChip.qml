import QtQuick
import Ploq.Design
import Ploq.Catalogue

// One suggestion of a tool page: fades in and rises into place once the page
// has revealed it, turns accent-coloured under the pointer (with every chip of
// the same text), and puts its full prompt into the chat input when clicked.
Item {
    id: chip

    required property int index
    required property string shortText
    required property string longText
    property ToolPageState page
    readonly property bool revealed: !!chip.page && chip.index < chip.page.revealedCount
    readonly property bool hovered: !!chip.page && chip.page.hoveredPrompt === chip.shortText
    property real rise: 10

    objectName: "toolPromptChip_" + chip.index
    width: chipBack.width
    height: chipBack.height
    opacity: 0

    states: State {
        name: "revealed"
        when: chip.revealed
        PropertyChanges { target: chip; opacity: 1; rise: 0 }
    }
    transitions: Transition {
        to: "revealed"
        SequentialAnimation {
            PauseAnimation { duration: Math.max(0, 100 * chip.index) }
            NumberAnimation {
                properties: "opacity,rise"
                duration: 400
                easing.type: Easing.OutQuad
            }
        }
    }

    Rectangle {
        id: chipBack
        y: chip.rise
        width: Math.min(chipLabel.implicitWidth + 32, chip.parent ? chip.parent.width : chipLabel.implicitWidth + 32)
        height: chipLabel.implicitHeight + 20
        radius: Theme.radiusCard
        color: chip.hovered ? Theme.accentColor : Theme.chatToolHoverBackColor
        AppText {
            id: chipLabel
            textStyle: AppText.Body
            x: 16
            y: 10
            width: parent.width - 32
            text: Tr.t(chip.shortText)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: chip.hovered ? "white" : Theme.customLabelColor
        }
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: {
            if (chip.page)
                chip.page.hoveredPrompt = hovered ? chip.shortText : "";
        }
    }
    TapHandler {
        onTapped: {
            if (chip.page)
                chip.page.choosePrompt(chip.index);
        }
    }
}
