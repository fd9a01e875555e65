pragma Singleton
import QtQuick
import Ploq.Shell

// What the settings gear and panel reach wherever a screen shows them. The
// screens make them from components they are handed, far from the window's
// ids, so the window puts its root view here when it is made.
QtObject {
    property MainAppView mainAppView
    // The settings panel over a tool screen (the home has the navigation's).
    property bool toolPopOverShown: false
    // The settings panel over the catalogue's screens, one flag each.
    property bool explorePopOverShown: false
    property bool trendingPopOverShown: false
    property bool toolPagePopOverShown: false
}
