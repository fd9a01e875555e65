import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// An on/off switch: the accent track when on, a grey one when off, with its
// label (if any) after it.
Switch {
    id: control

    readonly property int trackWidth: 36
    readonly property int trackHeight: 20

    hoverEnabled: true
    spacing: Theme.spaceControl
    font.family: Theme.fontRegular
    font.pixelSize: Theme.typeBody
    opacity: control.enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.CheckBox
    Accessible.name: control.text
    Accessible.checked: control.checked

    indicator: Rectangle {
        implicitWidth: control.trackWidth
        implicitHeight: control.trackHeight
        x: control.text.length > 0 ? control.leftPadding : (control.width - width) / 2
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? (control.down ? Qt.darker(Theme.accentColor, 1.1) : Theme.accentColor)
                               : (control.hovered ? Theme.tertiaryLabel : Theme.quaternaryLabel)
        Behavior on color { ColorAnimation { duration: 150 } }

        Rectangle {
            readonly property real inset: Theme.spaceHairline
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            y: inset
            x: control.checked ? parent.width - width - inset : inset
            color: Theme.onAccentColor
            border.width: Theme.borderWidth
            border.color: Theme.separator
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
        }
        FocusRing {
            shown: control.visualFocus
            baseRadius: height / 2
        }
    }
    contentItem: Text {
        leftPadding: control.text.length > 0 ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: Theme.customLabelColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
