import QtQuick
import Ploq.Design

// One size preset as a chip: its icon, its translated name and its label.
Rectangle {
    id: root

    readonly property real cornerRadius8: 8
    readonly property real gap8: 8
    readonly property real textSize12: 12

    property string presetName
    property string ratioLabel
    property url iconSource
    property bool isSelected: false

    signal tapped()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 36
    radius: root.cornerRadius8
    color: root.isSelected ? Theme.accentColor : Theme.underPageBackground
    opacity: root.enabled ? 1 : 0.6

    Row {
        id: row
        anchors.centerIn: parent
        spacing: root.gap8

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
            font.pixelSize: root.textSize12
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
