import QtQuick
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

    signal download(string format)

    implicitWidth: exportButton.implicitWidth
    implicitHeight: exportButton.implicitHeight

    onBusyChanged: {
        if (root.busy)
            popover.close()
    }

    AppButton {
        id: exportButton
        objectName: "exportChatButton"
        anchors.fill: parent
        text: Tr.t("Export Chat")
        enabled: !root.busy
        onClicked: popover.opened ? popover.close() : popover.open()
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
