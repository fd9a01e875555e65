import QtQuick
import Ploq.Design

// The background of every popover, menu, sheet, alert and toast: the screen
// colour, a hairline outline and a shadow.
Rectangle {
    id: surface

    property int elevation: Theme.elevationPopover

    radius: Theme.radiusCard
    color: Theme.customBackgroundColor
    border.width: Theme.borderWidth
    border.color: Theme.separator

    Elevation {
        anchors.fill: parent
        radius: surface.radius
        level: surface.elevation
    }
}
