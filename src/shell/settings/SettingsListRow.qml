import QtQuick
import Ploq.Design
import Ploq.Shell

// One row of the settings popovers: optional icon, text, and a check mark on
// the chosen row; highlighted under the pointer.
Rectangle {
    id: root

    property string iconName
    property string text
    property bool checked: false

    signal activated()

    radius: 8
    color: hover.hovered ? Theme.underPageBackground : "transparent"

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: root.activated() }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: root.iconName.length > 0 ? 12 : 6
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName.length > 0
            width: 14
            height: 14
            name: root.iconName
            color: Theme.customLabelColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: Theme.customLabelColor
            font.family: Theme.fontMedium
            font.pixelSize: 14
            font.weight: Font.Medium
        }
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 10
        visible: root.checked
        width: 14
        height: 14
        name: "check"
        color: Theme.customLabelColor
    }
}
