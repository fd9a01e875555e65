import QtQuick
import QtQuick.Layouts
import Ploq.Design

// Content of the sheet that edits one text: title, editor, "Cancel" and the
// caller's confirm button. `characterLimit` (>= 0) cuts longer text to that
// many user-perceived characters and beeps. Return saves, Escape cancels. The
// sheet never closes itself.
Item {
    id: root

    property string editedText
    property string editTitle
    property string titleText
    property int characterLimit: -1

    readonly property bool canSave: root.editedText.trim().length > 0
    // Where typing goes when the sheet opens.
    readonly property Item textArea: editor.textArea

    signal cancelled()
    signal saved()

    implicitWidth: 600
    implicitHeight: 350

    // Escape anywhere in the sheet cancels, as its Cancel button does.
    Keys.onEscapePressed: root.cancelled()

    onEditedTextChanged: {
        if (root.characterLimit < 0)
            return
        const cut = CharacterLimit.enforce(root.editedText, root.characterLimit)
        if (cut !== root.editedText)
            root.editedText = cut
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 20

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: Tr.t(root.editTitle)
            font.family: Theme.fontBold
            font.pixelSize: 20
            color: Theme.customLabelColor
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120
            Layout.bottomMargin: 25
            radius: 8
            color: Theme.controlBackground
            border.width: editor.textArea.activeFocus ? 1 : 0
            border.color: Theme.separator
            clip: true

            CustomTextEditorWrapper {
                id: editor
                objectName: "editPromptEditor"
                anchors.fill: parent
                anchors.margins: 2
                offsetY: 0
                textFieldPadding: 10
                placeHolderLeadingPadding: 20
                fontFamily: Theme.fontMedium
                fontSize: 14
                text: root.editedText
                onEdited: text => {
                    const kept = root.characterLimit < 0 ? text : CharacterLimit.enforce(text, root.characterLimit)
                    root.editedText = kept
                    // A cut that leaves the stored text as it was changes nothing
                    // the editor follows: show the kept text here, cursor in place.
                    if (editor.textArea.text !== kept) {
                        const cursor = editor.textArea.cursorPosition
                        editor.textArea.text = kept
                        editor.textArea.cursorPosition = Math.min(cursor, editor.textArea.length)
                    }
                }
                // Return saves, like the confirm button; Shift+Return breaks the line.
                onSubmitted: {
                    if (root.canSave)
                        root.saved()
                }

                // Focus once the view has laid itself out (a sheet also
                // focuses it each time it opens).
                Timer {
                    interval: 0
                    running: root.visible
                    onTriggered: editor.textArea.forceActiveFocus()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            SecondaryButton {
                objectName: "editCancelButton"
                text: Tr.t("Cancel")
                onClicked: root.cancelled()
            }
            PrimaryButton {
                objectName: "editConfirmButton"
                enabled: root.canSave
                text: Tr.t(root.titleText)
                onClicked: root.saved()
            }
        }
    }
}
