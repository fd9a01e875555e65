import QtQuick
import Ploq.Design

// The label of a text button: an optional icon before the text, centred,
// the text eliding when the button is too narrow.
Item {
    id: content

    property string iconName
    property real iconSize: Theme.iconSize
    property string text
    property font font
    property color color

    readonly property real iconRoom: buttonIcon.visible ? buttonIcon.width + Theme.spaceInline : 0

    implicitWidth: content.iconRoom + label.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, buttonIcon.visible ? buttonIcon.height : 0)

    Row {
        anchors.centerIn: parent
        spacing: Theme.spaceInline

        Icon {
            id: buttonIcon
            anchors.verticalCenter: parent.verticalCenter
            width: content.iconSize
            height: content.iconSize
            visible: content.iconName.length > 0
            name: content.iconName
            color: content.color
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, content.width - content.iconRoom)
            text: content.text
            font: content.font
            color: content.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
