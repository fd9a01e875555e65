import QtQuick
import QtQuick.Controls
import Ploq.Design

// The loading box in the middle of a tool screen while a run is in progress.
Rectangle {
    width: 96
    height: 96
    radius: Theme.radiusCard + Theme.spaceHairline
    color: Theme.underPageBackground
    border.width: 1
    border.color: Theme.separator

    BusyIndicator {
        anchors.centerIn: parent
        running: parent.visible
        // The Basic style draws its dots in the palette's dark role.
        palette.dark: Theme.customLabelColor
    }
}
