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

    implicitWidth: row.implicitWidth + 2 * Theme.spaceGroup
    implicitHeight: Theme.controlHeight
    radius: Theme.radiusControl
    color: root.isSelected ? Theme.accentColor : Theme.underPageBackground
    opacity: root.enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.RadioButton
    Accessible.name: label.text
    Accessible.checkable: true
    Accessible.checked: root.isSelected

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spaceControl

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSize
            height: Theme.iconSize
            source: root.iconSource
            color: root.isSelected ? Theme.onAccentColor : Theme.customLabelColor
        }
        AppText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t(root.presetName) + " " + root.ratioLabel
            textFormat: Text.PlainText
            textStyle: AppText.Footnote
            color: root.isSelected ? Theme.onAccentColor : Theme.customLabelColor
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
