import QtQuick
import Ploq.Design

// The outlined settings row: icon, title, chevron; grows and tilts slightly
// under the pointer.
Item {
    id: root

    property string iconName
    property string title
    readonly property bool hovered: hover.hovered

    // The row's own measures.
    readonly property int radius: 18
    readonly property int sidePadding: 13
    readonly property int verticalPadding: 14
    readonly property int iconSize: 22
    readonly property int iconGap: 18
    readonly property int chevronGap: 8

    implicitWidth: 2 * root.sidePadding + root.iconSize + root.iconGap + title.implicitWidth + root.chevronGap
                   + Theme.iconSize
    implicitHeight: Math.max(title.implicitHeight, Theme.controlHeightSmall) + 2 * root.verticalPadding

    scale: hovered ? 1.02 : 1
    transform: Rotation {
        origin.x: root.width / 2
        origin.y: root.height / 2
        axis { x: -1; y: 0; z: 0 }
        angle: root.hovered ? 2 : 0
        Behavior on angle { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    }
    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

    HoverHandler { id: hover }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: Theme.borderWidth
        border.color: Theme.separator
    }

    Row {
        id: row
        x: root.sidePadding
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * root.sidePadding
        spacing: Theme.spaceNone

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: root.iconSize
            height: root.iconSize
            name: root.iconName
            color: Theme.customLabelColor
        }
        Item { width: root.iconGap; height: 1 }
        AppText {
            id: title
            objectName: "settingRowTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - root.iconSize - root.iconGap - root.chevronGap - Theme.iconSize)
            // Beside its icon also in right-to-left languages.
            horizontalAlignment: Text.AlignLeft
            text: root.title
            textStyle: AppText.Headline
            // Shrinks to 70 % before it is cut.
            minimumScale: 0.7
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { width: root.chevronGap; height: 1 }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSize
            height: Theme.iconSize
            name: "chevron-right"
            color: Theme.customLabelColor
        }
    }
}
