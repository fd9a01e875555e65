import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// A horizontal slider: a thin grey track filled with the accent up to a round
// handle.
Slider {
    id: control

    readonly property int trackThickness: 4
    readonly property int handleSize: 18

    hoverEnabled: true
    opacity: control.enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Slider

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 160
        implicitHeight: control.trackThickness
        width: control.availableWidth
        height: implicitHeight
        radius: height / 2
        color: Theme.quaternaryLabel

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.accentColor
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: control.handleSize
        implicitHeight: control.handleSize
        radius: width / 2
        color: control.pressed ? Theme.controlBackground : Theme.onAccentColor
        border.width: Theme.borderWidth
        border.color: Theme.separator

        FocusRing {
            shown: control.visualFocus
            baseRadius: control.handleSize / 2
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
