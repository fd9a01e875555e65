import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// The modal sheet around EditPromptView: dims the window, centred, closes only
// through its own buttons (the caller's handlers close it). The editor takes
// the focus when it opens; whatever had it before gets it back on close.
ModalSheet {
    id: sheet

    property alias editedText: content.editedText
    property alias editTitle: content.editTitle
    property alias titleText: content.titleText
    property alias characterLimit: content.characterLimit

    signal cancelled()
    signal saved()

    closePolicy: Popup.NoAutoClose
    padding: 0
    initialFocusItem: content.textArea

    background: SurfaceBackground {
        radius: Theme.radiusCard
        elevation: Theme.elevationSheet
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
