import QtQuick
import Ploq.Design
import QtQuick.Controls.Basic

// A square icon-only button; `iconName` is an icon of :/ploq/icons.
Button {
    id: control

    property string iconName
    property color iconColor: Theme.customLabelColor
    property real iconSize: 16

    implicitWidth: 32
    implicitHeight: 32
    padding: 0
    hoverEnabled: true
    display: AbstractButton.IconOnly

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            width: control.iconSize
            height: control.iconSize
            name: control.iconName
            color: control.iconColor
        }
    }
    background: Rectangle {
        radius: 8
        color: control.down ? Theme.separator : control.hovered ? Theme.controlBackground : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.customBlueColor
        opacity: control.enabled ? 1 : 0.5
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
