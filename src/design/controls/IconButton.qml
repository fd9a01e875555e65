import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// A square icon-only button; `iconName` is an icon of :/ploq/icons. Give it
// `toolTipText` (translated): assistive tools read it as the button's name,
// and with `showToolTip` it shows as a bubble above the button on hover.
Button {
    id: control

    property string iconName
    property color iconColor: Theme.customLabelColor
    property real iconSize: Theme.iconSize
    property string toolTipText
    property bool showToolTip: false

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    padding: 0
    hoverEnabled: true
    // A click leaves the keyboard where it was; Tab still reaches the button.
    focusPolicy: Qt.TabFocus
    display: AbstractButton.IconOnly
    opacity: control.enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: control.toolTipText.length > 0 ? control.toolTipText : control.text

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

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
        radius: Theme.radiusControl
        color: control.down ? Theme.separator : control.hovered ? Theme.controlBackground : "transparent"

        FocusRing {
            shown: control.visualFocus
            baseRadius: Theme.radiusControl
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    ChatToolTip {
        anchors.bottom: parent.top
        anchors.bottomMargin: Theme.spaceInline
        anchors.horizontalCenter: parent.horizontalCenter
        text: control.toolTipText
        shown: control.showToolTip && control.hovered && control.toolTipText.length > 0
    }
}
