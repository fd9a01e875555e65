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
    readonly property real leadingPadding: 11.5
    readonly property real trailingPadding: 10

    implicitHeight: 36
    leftPadding: control.leadingPadding
    rightPadding: control.trailingPadding
    topPadding: Theme.spaceNone
    bottomPadding: Theme.spaceNone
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
        AppText {
            objectName: "sidebarNavTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: control.availableWidth - control.iconSize - control.iconSpacing
            // The layout never mirrors: the label stays beside its icon in
            // right-to-left languages too.
            horizontalAlignment: Text.AlignLeft
            text: control.text
            textStyle: AppText.Callout
            weight: Font.Normal
            // Long translations shrink before they are cut.
            minimumScale: 0.7
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Accessible.role: Accessible.Button
    Accessible.name: control.text

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusCard
            color: Theme.sidebarSurfaceColor
            opacity: control.isSelected ? 1 : control.hovered ? 0.55 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.OutCubic
                }
            }
        }
        FocusRing {
            shown: control.visualFocus
            baseRadius: Theme.radiusCard
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
