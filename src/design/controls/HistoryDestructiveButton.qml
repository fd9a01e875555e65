import QtQuick
import Ploq.Design
import QtQuick.Controls.Basic

// The confirm button of a destructive choice (a delete): filled in the solid
// red, which carries white text in both appearances.
Button {
    id: control

    font.family: Theme.fontMedium
    font.pixelSize: 14
    padding: 8
    horizontalPadding: 16
    hoverEnabled: true

    contentItem: Text {
        text: control.text
        font: control.font
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitHeight: 32
        radius: 8
        color: control.down ? Qt.darker(Theme.systemRed, 1.15) : Theme.systemRed
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.customBlueColor
        opacity: control.enabled ? 1 : 0.5
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
