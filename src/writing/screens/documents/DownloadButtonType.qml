import QtQuick
import QtQuick.Controls
import Ploq.Design

// A download button: icon and title, outlined in its colour while hovered.
Button {
    id: control

    property string iconName
    property color backgroundColor
    readonly property int verticalInset: 15

    implicitWidth: 215
    // Disabled while a run streams: the whole button fades, not just its fill.
    opacity: control.enabled ? 1 : 0.45
    topPadding: control.verticalInset
    bottomPadding: control.verticalInset
    hoverEnabled: true
    contentItem: Row {
        spacing: Theme.spaceControl
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: control.iconName
            color: control.backgroundColor
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            textStyle: AppText.Body
            weight: Font.Bold
            color: Theme.customLabelColor
        }
    }
    background: Rectangle {
        radius: Theme.radiusRow
        color: Theme.underPageBackground
        border.width: 1
        border.color: control.hovered ? control.backgroundColor : "transparent"
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
