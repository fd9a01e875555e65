import QtQuick
import Ploq.Design
import Ploq.Writing

// One ready prompt: its short text, highlighted while chosen or hovered.
Rectangle {
    id: card

    property string title
    property bool isSelected: false
    readonly property bool highlighted: card.isSelected || hover.hovered
    readonly property string shownTitle: Tr.t(card.title)

    signal clicked()

    width: DocHeadingText.cardTextWidth(card.shownTitle, measureFont.font) + 36
    height: 56
    radius: Theme.radiusRow
    color: card.highlighted ? Qt.rgba(Theme.olympicBlueColor.r, Theme.olympicBlueColor.g, Theme.olympicBlueColor.b, 0.12)
                            : Theme.underPageBackground
    border.width: 1
    border.color: card.highlighted ? Theme.olympicBlueColor : "transparent"

    Behavior on color {
        ColorAnimation { duration: 120; easing.type: Easing.OutQuad }
    }

    // The width is measured with the regular face at 13.
    AppText {
        id: measureFont
        visible: false
        textStyle: AppText.Subhead
    }
    AppText {
        x: 10
        y: 12
        width: card.width - 36
        text: card.shownTitle
        textFormat: Text.PlainText
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        textStyle: AppText.Subhead
        weight: Font.Medium
        color: card.highlighted ? Theme.customLabelColor : Theme.placeholderText
    }
    Icon {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceControl
        width: 11
        height: 11
        name: "arrow-up-right"
        color: Theme.olympicBlueColor
        opacity: card.highlighted ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: card.clicked()
    }
}
