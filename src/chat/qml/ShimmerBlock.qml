import QtQuick
import Ploq.Design

// The loading placeholder of an answer: a rounded block, with a moving
// highlight band while `active`.
Rectangle {
    id: block

    property bool active: true
    // The placeholder's corners are its own.
    readonly property real cornerRadius: 14

    implicitWidth: 125
    implicitHeight: 55
    radius: block.cornerRadius
    color: Theme.underPageBackground
    clip: true

    Rectangle {
        id: band
        visible: block.active
        width: block.width * 0.3
        height: block.height
        x: -width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.alpha(Theme.customBackgroundColor, 0.7) }
            GradientStop { position: 1; color: "transparent" }
        }
        NumberAnimation on x {
            running: block.active && block.visible
            from: -band.width
            to: block.width
            duration: 1200
            loops: Animation.Infinite
        }
    }
}
