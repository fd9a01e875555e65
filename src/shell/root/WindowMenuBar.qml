import QtQuick
import Ploq.Design
import Ploq.Shell

// The strip at the top of the sidebar column with the application menu: the
// window's commands for desktops without a global menu bar.
Item {
    id: strip

    required property QuitController quitController

    signal documentationRequested()

    implicitHeight: Theme.controlHeightLarge

    IconButton {
        id: menuButton
        objectName: "appMenuButton"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceGroup
        anchors.verticalCenter: parent.verticalCenter
        iconName: "menu"
        iconColor: Theme.secondaryLabel
        toolTipText: "Ploq"
        onClicked: appMenu.openFor(menuButton)
    }
    AppMenu {
        id: appMenu
        objectName: "appMenu"

        AppMenuItem {
            objectName: "appMenuDocumentation"
            iconName: "book-open"
            text: "Open Documentation"
            onTriggered: strip.documentationRequested()
        }
        AppMenuSeparator {}
        AppMenuItem {
            objectName: "appMenuQuit"
            iconName: "log-out"
            text: "Quit Ploq"
            onTriggered: strip.quitController.quit()
        }
    }
}
