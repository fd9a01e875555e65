import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// One navigation row of the sidebar: icon, title, selection and hover fill.
Button {
    id: control

    property string iconName
    property bool isSelected: false
    readonly property real iconSize: 15
    readonly property real iconSpacing: 10.6

    implicitHeight: 36
    leftPadding: 11.5
    rightPadding: 10
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    contentItem: Row {
        spacing: control.iconSpacing

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: control.iconSize
            height: control.iconSize
            name: control.iconName
            color: Theme.customLabelColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: control.availableWidth - control.iconSize - control.iconSpacing
            // The layout never mirrors: the label stays beside its icon in
            // right-to-left languages too.
            horizontalAlignment: Text.AlignLeft
            text: control.text
            color: Theme.customLabelColor
            font.family: Theme.fontRegular
            font.pixelSize: 15
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    background: Rectangle {
        radius: 12
        color: Theme.sidebarSurfaceColor
        opacity: control.isSelected ? 1 : control.hovered ? 0.55 : 0
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.customBlueColor

        Behavior on opacity {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutCubic
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
