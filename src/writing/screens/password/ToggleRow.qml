import QtQuick
import Ploq.Design

// A labelled switch on a rounded panel.
Rectangle {
    id: root

    property string title
    property bool isOn: false

    signal toggled(bool on)

    height: 60
    radius: Theme.radiusCard
    color: Theme.underPageBackground

    AppText {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceGroup
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        elide: Text.ElideRight
        textStyle: AppText.Headline
        color: Theme.customLabelColor
    }
    ColoredSwitch {
        id: toggle
        objectName: root.objectName + "Switch"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceGroup
        anchors.verticalCenter: parent.verticalCenter
        checked: root.isOn
        onToggled: on => root.toggled(on)
    }
}
