import QtQuick
import Ploq.Design

// The indeterminate progress ring of the splash.
Item {
    id: spinner

    property bool running: true

    implicitWidth: 32
    implicitHeight: 32

    Repeater {
        model: 8

        Rectangle {
            id: dot
            required property int index
            x: dot.parent.width / 2 + Math.cos(dot.index / 8 * 2 * Math.PI) * (dot.parent.width / 2 - 4) - width / 2
            y: dot.parent.height / 2 + Math.sin(dot.index / 8 * 2 * Math.PI) * (dot.parent.height / 2 - 4) - height / 2
            width: 5
            height: 5
            radius: width / 2
            color: Theme.customLabelColor
            opacity: 0.25 + 0.75 * (dot.index / 7)
        }
    }

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: spinner.running && spinner.visible
    }
}
