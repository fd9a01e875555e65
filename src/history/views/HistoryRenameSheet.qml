import QtQuick
import Ploq.Design
import Ploq.Navigation
import Ploq.History

// The rename sheet of a history row: "Edit Title" and "Save" over the stored
// title, held to the title limit; Save is disabled while the trimmed text is
// empty. Cancel and Save close it.
EditPromptSheet {
    id: sheet

    required property SideBarPanel panel
    property ChatSession session

    function openFor(target: ChatSession) {
        sheet.session = target
        sheet.editedText = sheet.panel.renameStartText(target)
        sheet.open()
    }

    function save() {
        sheet.panel.renameSession(sheet.session, sheet.editedText)
        sheet.close()
    }

    editTitle: "Edit Title"
    titleText: "Save"
    characterLimit: sheet.panel.titleCharacterLimit
    onCancelled: sheet.close()
    onSaved: sheet.save()
}
