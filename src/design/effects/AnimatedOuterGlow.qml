import QtQuick
import Ploq.Design

// The turning glow around its parent's outline: place it to fill the item it
// rings (behind it); the glow spreads up to 4 x radius + lineWidth beyond.
// `circle` rings a circle, else a rounded rectangle of `cornerRadius`.
Item {
    id: glow

    property real radius: 3.5
    property real lineWidth: 3
    property bool circle: false
    property real cornerRadius: 12
    readonly property bool running: ring.running

    GlowRing {
        id: ring
        anchors.fill: parent
        anchors.margins: -margin
        shape: glow.circle ? GlowRing.Circle : GlowRing.RoundedRect
        cornerRadius: glow.cornerRadius
        lineWidth: glow.lineWidth
        blurRadius: glow.radius
        duration: 6000
        colors: [Theme.olympicBlueColor, Theme.mattGreenColor, Theme.marigoldColor, Theme.cascaraColor]
    }
}
