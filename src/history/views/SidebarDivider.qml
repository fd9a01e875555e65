import QtQuick
import QtQuick.Layouts
import Ploq.Design

// A one-point separator line, inset 3 points on each side.
Rectangle {
    id: divider

    readonly property int sideInset: 3

    Layout.fillWidth: true
    Layout.leftMargin: divider.sideInset
    Layout.rightMargin: divider.sideInset
    implicitHeight: 1
    color: Theme.separator
}
