import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Shell

// The strip at the top of the sidebar column with the application menu: the
// window's commands for desktops without a global menu bar.
Item {
    id: strip

    required property QuitController quitController

    signal documentationRequested()

    implicitHeight: 40

    IconButton {
        id: menuButton
        objectName: "appMenuButton"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        iconName: "menu"
        iconColor: Theme.secondaryLabel
        Accessible.name: "Ploq"
        onClicked: appMenu.open()

        Menu {
            id: appMenu
            objectName: "appMenu"
            y: menuButton.height + 4

            MenuItem {
                text: "Open Documentation"
                onTriggered: strip.documentationRequested()
            }
            MenuSeparator {}
            MenuItem {
                text: "Quit Ploq"
                onTriggered: strip.quitController.quit()
            }
        }
    }
}
