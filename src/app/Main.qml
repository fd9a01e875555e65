import QtQuick
import QtQuick.Controls
import Ploq.Design

ApplicationWindow {
    id: window
    visible: true
    width: 1250
    height: 700
    minimumWidth: 1250
    minimumHeight: 700
    title: "Ploq"
    color: Theme.customBackgroundColor

    Label {
        anchors.centerIn: parent
        text: "Ploq"
        color: Theme.customLabelColor
        font.family: Theme.fontBold
        font.pixelSize: 32
    }
}
