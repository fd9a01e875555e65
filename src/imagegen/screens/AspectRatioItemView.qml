import QtQuick
import Ploq.Design

// One size preset as a chip: its icon, its translated name and its label.
Rectangle {
    id: root

    property string presetName
    property string ratioLabel
    property url iconSource
    property bool isSelected: false

    signal tapped()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 36
    radius: 8
    color: root.isSelected ? Theme.accentColor : Theme.underPageBackground
    opacity: root.enabled ? 1 : 0.6

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: root.iconSource
            color: root.isSelected ? "white" : Theme.customLabelColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t(root.presetName) + " " + root.ratioLabel
            textFormat: Text.PlainText
            font.family: Theme.fontRegular
            font.pixelSize: 12
            color: root.isSelected ? "white" : Theme.customLabelColor
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
