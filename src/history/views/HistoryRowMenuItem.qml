import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// An item of a history row's menu: icon and label, with the shared hover fill.
Button {
    id: control

    property string iconName
    property color textColor: Theme.customLabelColor

    readonly property int rowHeight: 30
    readonly property int fillInset: 7
    readonly property int iconGap: 9

    implicitHeight: control.rowHeight
    // The hover fill is inset on each side; the label keeps as much inside it.
    leftPadding: 2 * control.fillInset
    rightPadding: 2 * control.fillInset
    hoverEnabled: true
    Accessible.role: Accessible.MenuItem
    Accessible.name: control.text

    contentItem: Row {
        spacing: control.iconGap

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSizeSmall
            height: Theme.iconSizeSmall
            name: control.iconName
            color: control.textColor
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: control.textColor
            textStyle: AppText.Subhead
        }
    }
    background: Rectangle {
        anchors.fill: parent
        anchors.leftMargin: control.fillInset
        anchors.rightMargin: control.fillInset
        radius: Theme.radiusRow
        color: control.hovered ? Theme.chatToolHoverBackColor : "transparent"
    }
    opacity: enabled ? 1 : 0.4

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
