import QtQuick
import Ploq.Design

// One layer of the detail stack over the chat home: opaque and taking every
// pointer event while shown, so the home below keeps its state untouched.
Item {
    id: layer

    property bool shown: false

    anchors.fill: parent
    visible: shown

    Rectangle {
        anchors.fill: parent
        color: Theme.customBackgroundColor
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
