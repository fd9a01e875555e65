import QtQuick

// Runs `loaded` the first time the view around it appears (visible in a
// window), never again for that view; a view made anew runs it again.
Item {
    id: root

    property bool didLoad: false

    signal loaded()

    function check() {
        if (!root.didLoad && root.visible && root.Window.window !== null) {
            root.didLoad = true
            root.loaded()
        }
    }

    width: 0
    height: 0
    onVisibleChanged: root.check()
    Window.onWindowChanged: root.check()
    Component.onCompleted: root.check()
}
