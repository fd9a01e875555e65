import QtQuick
import Ploq.Design

// The top bar of a catalogue screen: an optional back arrow and the title on
// the leading side, the settings gear given by the window on the trailing side.
Item {
    id: root

    property string title
    property bool showsBack: false
    property Component settingsGear

    signal backRequested()

    implicitHeight: 52

    Row {
        anchors.left: parent.left
        anchors.leftMargin: root.showsBack ? 16 : 21
        anchors.verticalCenter: parent.verticalCenter
        height: 32
        spacing: Theme.spaceGroup

        IconButton {
            objectName: "catalogueBackButton"
            visible: root.showsBack
            width: 32
            height: 32
            iconName: "arrow-left"
            iconSize: 20
            onClicked: root.backRequested()
        }
        AppText {
            textStyle: AppText.Headline
            height: 32
            verticalAlignment: Text.AlignVCenter
            text: root.title
            textFormat: Text.PlainText
        }
    }
    Loader {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceCard
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.settingsGear
    }
}
