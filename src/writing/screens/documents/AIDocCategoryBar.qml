pragma ComponentBehavior: Bound

import QtQuick
import Ploq.Design
import Ploq.Writing

// One chip per catalogue category; the selected chip is kept in the middle.
ListView {
    id: root

    // Between the chips, and inside a chip between its emoji and name.
    readonly property int chipSpacing: 10
    readonly property int chipIconSpacing: 7

    property int selectedIndex: -1

    signal chipSelected(int index)

    // The selected chip glides to the middle of the bar: the view finds the
    // end position (kept within the row), then moves there from where it was.
    function centreSelected() {
        if (root.selectedIndex < 0 || root.selectedIndex >= root.count)
            return;
        barGlide.stop();
        const from = root.contentX;
        root.positionViewAtIndex(root.selectedIndex, ListView.Center);
        const to = root.contentX;
        root.contentX = from;
        barGlide.from = from;
        barGlide.to = to;
        barGlide.start();
    }

    implicitHeight: 44
    orientation: ListView.Horizontal
    spacing: root.chipSpacing
    leftMargin: Theme.spaceCard
    rightMargin: Theme.spaceCard
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onSelectedIndexChanged: root.centreSelected()

    NumberAnimation {
        id: barGlide
        target: root
        property: "contentX"
        duration: 300
        easing.type: Easing.InOutQuad
    }

    delegate: Rectangle {
        id: chip

        required property int index
        required property string heading
        readonly property bool isSelected: chip.index === root.selectedIndex
        readonly property string icon: DocHeadingText.emojiPrefix(chip.heading)

        objectName: "categoryChip" + chip.index
        y: (root.height - height) / 2
        width: chipRow.implicitWidth + 32
        height: chipRow.implicitHeight + 20
        radius: height / 2
        color: chip.isSelected ? Qt.rgba(Theme.olympicBlueColor.r, Theme.olympicBlueColor.g, Theme.olympicBlueColor.b, 0.1)
                               : chipHover.hovered ? Theme.chatToolHoverBackColor : "transparent"
        border.width: 1
        border.color: chip.isSelected ? Theme.olympicBlueColor : Theme.separator

        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: root.chipIconSpacing
            DocEmojiText {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.icon.length > 0
                text: chip.icon
                font.pixelSize: Theme.typeBody
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: DocHeadingText.strippedOfLeadingEmoji(Tr.t(chip.heading))
                maximumLineCount: 1
                textStyle: AppText.Body
                weight: Font.Medium
                color: chip.isSelected ? Theme.olympicBlueColor : Theme.customLabelColor
            }
        }
        HoverHandler {
            id: chipHover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: root.chipSelected(chip.index)
        }
    }
}
