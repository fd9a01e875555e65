import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ploq.Design

// A short message at the bottom centre of the window that goes away by itself
// after `duration` ms. It takes neither the focus nor clicks beside it.
Popup {
    id: toast

    property string text
    property int duration: 2500
    // An icon of :/ploq/icons before the text (none when empty).
    property string iconName

    function show(message: string) {
        toast.text = message
        toast.open()
        hideTimer.restart()
    }

    parent: T.Overlay.overlay
    x: (parent ? parent.width - width : 0) / 2
    y: (parent ? parent.height - height : 0) - Theme.spacePage
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: Theme.spaceControl
    horizontalPadding: Theme.spaceCard

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }

    contentItem: Row {
        spacing: Theme.spaceControl

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSize
            height: Theme.iconSize
            visible: toast.iconName.length > 0
            name: toast.iconName
            color: Theme.customBackgroundColor
        }
        AppText {
            objectName: "toastText"
            anchors.verticalCenter: parent.verticalCenter
            text: toast.text
            textStyle: AppText.Subhead
            color: Theme.customBackgroundColor
        }
    }
    background: Rectangle {
        radius: Theme.radiusRow
        color: Theme.customLabelColor
        Elevation {
            anchors.fill: parent
            radius: Theme.radiusRow
            level: Theme.elevationPopover
        }
        // A tap on the toast itself puts it away early.
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: toast.close()
        }
    }

    Timer {
        id: hideTimer
        interval: toast.duration
        onTriggered: toast.close()
    }
}
