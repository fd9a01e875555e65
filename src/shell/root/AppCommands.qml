import QtQuick
import Qt.labs.platform as Platform
import Ploq.Shell

// The window's commands: Ctrl+Q "Quit Ploq" and the Help item "Open
// Documentation". Where the desktop offers a global menu bar they appear
// there too; the in-window menu (WindowMenuBar) holds them everywhere else.
// Neither title is translated.
Item {
    id: commands

    required property MainAppView mainAppView

    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: commands.mainAppView.quitController.quit()
    }

    Platform.MenuBar {
        window: commands.Window.window

        Platform.Menu {
            title: "Ploq"

            Platform.MenuItem {
                text: "Open Documentation"
                onTriggered: commands.mainAppView.openDocumentation()
            }
            Platform.MenuSeparator {}
            Platform.MenuItem {
                text: "Quit Ploq"
                onTriggered: commands.mainAppView.quitController.quit()
            }
        }
    }
}
