import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// An icon button of the message rows' action bars with its own tool-tip
// bubble: it reports itself hovered to the bar, and draws the bubble while
// the bar's dwell shows its id.
AbstractButton {
    id: control

    property string buttonId
    property string iconName
    property string tooltip
    // Bubble anchored at the top (default) or top-trailing corner.
    property bool toolTipTrailing: false
    property ToolTipDwell dwell

    implicitWidth: 20
    implicitHeight: 20
    hoverEnabled: true
    padding: Theme.spaceNone
    // A click leaves the keyboard where it was (the prompt); Tab still reaches it.
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: control.tooltip

    onHoveredChanged: {
        if (!control.dwell)
            return
        if (control.hovered)
            control.dwell.hovered = control.buttonId
        else if (control.dwell.hovered === control.buttonId)
            control.dwell.hovered = ""
    }
    onClicked: {
        if (control.dwell)
            control.dwell.hovered = ""
    }

    contentItem: Icon {
        name: control.iconName
        color: Theme.customLabelColor
        opacity: control.down ? 0.6 : 1
    }
    background: Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.spaceTight
        radius: Theme.radiusSmall
        color: control.hovered ? Theme.chatToolHoverBackColor : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: Theme.customBlueColor
    }

    ChatToolTip {
        objectName: "hoverToolTip"
        text: control.tooltip
        shown: !!control.dwell && control.dwell.visible === control.buttonId
        x: control.toolTipTrailing ? control.width - width : (control.width - width) / 2
        y: control.height + 8
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
