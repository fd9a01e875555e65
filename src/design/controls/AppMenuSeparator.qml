import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// A hairline between groups of an AppMenu.
MenuSeparator {
    topPadding: Theme.spaceTight
    bottomPadding: Theme.spaceTight
    leftPadding: Theme.spaceControl
    rightPadding: Theme.spaceControl
    contentItem: Rectangle {
        implicitHeight: Theme.borderWidth
        color: Theme.separator
    }
}
