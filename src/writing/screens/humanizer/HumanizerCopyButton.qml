import QtQuick
import Ploq.Design
import Ploq.Formatting

// Copies a text and shows a check mark for a second.
IconButton {
    id: root

    property string textToCopy

    width: 32
    height: 32
    iconName: copier.copied ? "check" : "copy"
    toolTipText: Tr.t("Copy")
    iconSize: 18
    onClicked: copier.copy(root.textToCopy)

    CopyFeedback {
        id: copier
        resetDelay: 1000
    }
}
