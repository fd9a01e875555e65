import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    visible: true
    width: 1250
    height: 700
    minimumWidth: 1250
    minimumHeight: 700
    title: "Ploq"

    Label {
        anchors.centerIn: parent
        text: "Ploq"
        font.pixelSize: 32
    }
}
