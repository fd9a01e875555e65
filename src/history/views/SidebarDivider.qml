import QtQuick
import QtQuick.Layouts
import Ploq.Design

// A one-point separator line, inset 3 points on each side.
Rectangle {
    Layout.fillWidth: true
    Layout.leftMargin: 3
    Layout.rightMargin: 3
    implicitHeight: 1
    color: Theme.separator
}
