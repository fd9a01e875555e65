import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// An item of a history row's menu: icon and label, with the shared hover fill.
Button {
    id: control

    property string iconName
    property color textColor: Theme.customLabelColor

    implicitHeight: 30
    // The hover fill is inset 7 on each side; the label keeps 7 inside it.
    leftPadding: 7 + 7
    rightPadding: 7 + 7
    hoverEnabled: true

    contentItem: Row {
        spacing: 9

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: control.iconName
            color: control.textColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: control.textColor
            font.family: Theme.fontRegular
            font.pixelSize: 13
        }
    }
    background: Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 7
        anchors.rightMargin: 7
        radius: 10
        color: control.hovered ? Theme.chatToolHoverBackColor : "transparent"
    }
    opacity: enabled ? 1 : 0.4

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
