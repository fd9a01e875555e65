import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Chat

// The toolbar's "Export Chat" button and its format popover. Each opening
// starts at PDF; the popover closes on confirm,
// on a click outside (exporting nothing), or when the chat starts answering.
Item {
    id: root

    // The shown chat is answering: no export, and an open popover closes.
    property bool busy: false
    readonly property bool popoverOpen: popover.opened
    readonly property int labelSidePadding: 14

    signal download(string format)

    implicitWidth: exportButton.implicitWidth
    implicitHeight: exportButton.implicitHeight

    onBusyChanged: {
        if (root.busy)
            popover.close()
    }

    // Icon and title in an outline of the system colours; half transparent
    // and not clickable while the chat answers.
    Button {
        id: exportButton
        objectName: "exportChatButton"
        anchors.fill: parent
        text: Tr.t("Export Chat")
        enabled: !root.busy
        opacity: root.busy ? 0.5 : 1.0
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        leftPadding: root.labelSidePadding
        rightPadding: root.labelSidePadding
        topPadding: Theme.spaceNone
        bottomPadding: Theme.spaceNone
        implicitHeight: 32
        font.family: Theme.fontMedium
        font.pixelSize: Theme.typeBody
        onClicked: popover.opened ? popover.close() : popover.open()

        contentItem: Row {
            spacing: Theme.spaceControl
            Icon {
                objectName: "exportChatIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: "upload"
                color: Theme.customLabelColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: exportButton.text
                font: exportButton.font
                color: Theme.customLabelColor
            }
        }
        background: Rectangle {
            objectName: "exportChatOutline"
            radius: Theme.radiusRow
            gradient: Gradient {
                objectName: "exportChatGradient"
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Theme.systemCyan }
                GradientStop { position: 0.25; color: Theme.systemBlue }
                GradientStop { position: 0.5; color: Theme.systemPurple }
                GradientStop { position: 0.75; color: Theme.systemPink }
                GradientStop { position: 1.0; color: Theme.systemRed }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.borderWidth
                radius: Theme.radiusRow - Theme.borderWidth
                color: exportButton.hovered ? Theme.controlBackground : Theme.customBackgroundColor
            }
        }
        HoverHandler { cursorShape: root.busy ? Qt.ArrowCursor : Qt.PointingHandCursor }
    }

    // Below the button, right edges lined up.
    PopoverSurface {
        id: popover
        objectName: "exportFormatPopover"
        anchorItem: root
        align: Qt.AlignRight
        padding: Theme.spaceCard
        // Each opening starts at PDF, as a freshly built popover would.
        onAboutToShow: formatPopover.choice.reset()
        DownloadFormatPopover {
            id: formatPopover
            onDownload: format => root.download(format)
            onCloseRequested: popover.close()
        }
    }
}
