pragma Singleton
import QtQuick
import Ploq.Shell

// What the settings gear and panel reach wherever a screen shows them. The
// screens make them from components they are handed, far from the window's
// ids, so the window puts its root view here when it is made.
QtObject {
    property MainAppView mainAppView
}
