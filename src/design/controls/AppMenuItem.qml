import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// A row of AppMenu: an optional icon, the text, the hover highlight; the
// destructive role draws it in the error colour.
MenuItem {
    id: control

    property string iconName
    property bool destructive: false

    readonly property color tint: control.destructive ? Theme.errorColor : Theme.customLabelColor

    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.spaceInline
    horizontalPadding: Theme.spaceGroup
    hoverEnabled: true
    font.family: Theme.fontRegular
    font.pixelSize: Theme.typeSubhead
    opacity: control.enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.MenuItem
    Accessible.name: control.text

    contentItem: Row {
        spacing: Theme.spaceControl
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconName.length > 0
            width: Theme.iconSizeSmall
            height: Theme.iconSizeSmall
            name: control.iconName
            color: control.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.tint
        }
    }
    indicator: null
    arrow: null
    background: Rectangle {
        implicitWidth: 116
        radius: Theme.radiusControl
        color: control.down ? Theme.separator
                            : (control.highlighted || control.hovered) ? Theme.chatToolHoverBackColor : "transparent"
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
