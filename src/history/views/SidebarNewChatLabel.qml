import QtQuick
import Ploq.Design

// The New Chat button's label: the plus, the title and the shortcut badge,
// which always names the shortcut the same way in every language.
Row {
    id: content

    required property string text

    // The shortcut badge's corners.
    readonly property real badgeRadius: 5.75
    // The title's distance from the plus.
    readonly property real titleIndent: 13.65

    spacing: Theme.spaceNone

    Item {
        id: plusBox

        width: 14.5 + 9
        height: content.height

        Icon {
            x: 14.5
            anchors.verticalCenter: plusBox.verticalCenter
            width: 11
            height: 11
            name: "plus"
            color: "white"
        }
    }
    AppText {
        leftPadding: content.titleIndent
        width: content.width - plusBox.width - spacer.width - badge.width - 10.25
        anchors.verticalCenter: content.verticalCenter
        // The layout never mirrors: the title stays beside the plus in
        // right-to-left languages too.
        horizontalAlignment: Text.AlignLeft
        text: content.text
        color: "white"
        textStyle: AppText.Headline
        weight: Font.Normal
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Item {
        id: spacer

        width: 8
        height: 1
    }
    Rectangle {
        id: badge

        anchors.verticalCenter: content.verticalCenter
        width: badgeText.implicitWidth + 2 * 4.25
        height: 19.5
        radius: content.badgeRadius
        color: Theme.customBlueColor
        border.width: 0.8
        border.color: Qt.rgba(1, 1, 1, 0.9)

        AppText {
            id: badgeText

            anchors.centerIn: badge
            // The desktop's name for the shortcut's modifier.
            text: "Ctrl+N"
            color: "white"
            textStyle: AppText.Footnote
        }
    }
}
