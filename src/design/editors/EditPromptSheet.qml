import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ploq.Design

// The modal sheet around EditPromptView: dims the window, centred, closes only
// through its own buttons (the caller's handlers close it).
Popup {
    id: sheet

    property alias editedText: content.editedText
    property alias editTitle: content.editTitle
    property alias titleText: content.titleText
    property alias characterLimit: content.characterLimit

    signal cancelled()
    signal saved()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    padding: 0

    background: Rectangle {
        radius: 12
        color: Theme.customBackgroundColor
        border.width: 1
        border.color: Theme.separator
    }

    // A child rather than the contentItem: the sheet takes its size and
    // reaches it by id, which a deferred contentItem would not allow.
    EditPromptView {
        id: content
        objectName: "editPromptView"
        anchors.fill: parent
        onCancelled: sheet.cancelled()
        onSaved: sheet.saved()
    }
}
