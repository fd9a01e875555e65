import QtQuick
import Ploq.Design

// The bubble of our hover tool tips: the label colour behind the background
// colour's text, never wrapped, fading in and out with `shown`.
Rectangle {
    id: bubble

    property string text
    property bool shown: true

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 12
    radius: 6
    color: Theme.customLabelColor
    opacity: bubble.shown ? 1 : 0
    visible: opacity > 0
    z: 100

    Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }

    Text {
        id: label
        anchors.centerIn: parent
        text: bubble.text
        font.family: Theme.fontRegular
        font.pixelSize: 12
        color: Theme.customBackgroundColor
    }
}
