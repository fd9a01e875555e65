import QtQuick
import Ploq.Design

// The top bar of a writing tool: back arrow and title on the leading side,
// the settings gear given by the window on the trailing side.
Item {
    id: root

    property string title
    property Component settingsGear

    signal backRequested()

    implicitHeight: 52

    Row {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceCard
        anchors.verticalCenter: parent.verticalCenter
        height: 32
        spacing: Theme.spaceGroup

        IconButton {
            objectName: "toolBackButton"
            toolTipText: Tr.t("Back")
            width: 32
            height: 32
            iconName: "arrow-left"
            iconSize: 20
            onClicked: root.backRequested()
        }
        AppText {
            height: 32
            verticalAlignment: Text.AlignVCenter
            text: root.title
            textStyle: AppText.Headline
            color: Theme.customLabelColor
        }
    }
    Loader {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceCard
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.settingsGear
    }
}
