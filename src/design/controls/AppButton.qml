import QtQuick
import Ploq.Design
import QtQuick.Controls.Basic

// The app's text button: filled (accent) or plain, with hover and focus states.
Button {
    id: control

    property bool accent: false

    font.family: Theme.fontMedium
    font.pixelSize: 14
    padding: 8
    horizontalPadding: 16
    hoverEnabled: true

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.accent ? "#ffffff" : Theme.customLabelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitHeight: 32
        radius: 8
        color: control.accent ? (control.down ? Qt.darker(Theme.olympicBlueColor, 1.15) : Theme.olympicBlueColor)
                              : (control.down ? Theme.separator
                                              : control.hovered ? Theme.controlBackground : "transparent")
        border.width: control.visualFocus ? 2 : (control.accent ? 0 : 1)
        border.color: control.visualFocus ? Theme.customBlueColor : Theme.separator
        opacity: control.enabled ? 1 : 0.5
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
