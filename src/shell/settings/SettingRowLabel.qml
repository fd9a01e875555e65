import QtQuick
import Ploq.Design
import Ploq.Shell

// The outlined settings row: icon, title, chevron; grows and tilts slightly
// under the pointer.
Item {
    id: root

    property string iconName
    property string title
    readonly property bool hovered: hover.hovered

    implicitWidth: 26 + 22 + 18 + title.implicitWidth + 8 + 16
    implicitHeight: Math.max(title.implicitHeight, 24) + 28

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
        radius: 18
        color: "transparent"
        border.width: 1
        border.color: Theme.separator
    }

    Row {
        id: row
        x: 13
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 26
        spacing: 0

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            name: root.iconName
            color: Theme.customLabelColor
        }
        Item { width: 18; height: 1 }
        Text {
            id: title
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - 22 - 18 - 8 - 16)
            // Beside its icon also in right-to-left languages.
            horizontalAlignment: Text.AlignLeft
            text: root.title
            color: Theme.customLabelColor
            font.family: Theme.fontMedium
            font.pixelSize: 16
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { width: 8; height: 1 }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: "chevron-right"
            color: Theme.customLabelColor
        }
    }
}
