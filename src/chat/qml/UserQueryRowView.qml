import QtQuick
import QtQuick.Layouts
import Ploq.Design
import Ploq.Chat

// One question of the user: a bubble on the trailing side with copy and
// edit below. Editing opens the edit sheet; a sent edit goes back to the
// list as a new turn.
Item {
    id: row

    // The question bubble leaves this much room on its left at full width.
    readonly property int bubbleLeadRoom: 60
    // The bubble, in from the row's right edge.
    readonly property int bubbleTrailInset: 7
    // The actions under the bubble, in from the row's right edge.
    readonly property int actionsTrailInset: 10

    property ConversationActions actions
    property string question

    property bool isCopying: false
    // The question bubble's corners are its own.
    readonly property real bubbleRadius: 14

    signal sendEdited(string prompt)

    implicitHeight: column.implicitHeight

    Timer {
        id: copyReset
        interval: 1000
        onTriggered: row.isCopying = false
    }

    ToolTipDwell { id: rowDwell }

    ColumnLayout {
        id: column
        width: row.width
        spacing: Theme.spaceControl

        Rectangle {
            objectName: "questionBubble"
            Layout.alignment: Qt.AlignRight
            Layout.leftMargin: row.bubbleLeadRoom
            Layout.rightMargin: row.bubbleTrailInset
            Layout.maximumWidth: row.width - 67
            implicitWidth: Math.min(bubbleText.implicitWidth, row.width - 67 - 46) + 46
            implicitHeight: bubbleText.implicitHeight + 28
            radius: row.bubbleRadius
            color: Theme.chatToolHoverBackColor

            TextEdit {
                id: bubbleText
                objectName: "questionText"
                x: 23
                y: 14
                width: parent.width - 46
                text: row.question
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.family: Theme.fontRegular
                font.pixelSize: Theme.typeHeadline
                color: Theme.customLabelColor
                selectionColor: Qt.alpha(Theme.customBlueColor, 0.35)
                selectedTextColor: Theme.customLabelColor
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: row.actionsTrailInset
            spacing: Theme.spaceCard

            HoverButton {
                objectName: "copyQuestionButton"
                buttonId: "copy"
                dwell: rowDwell
                iconName: row.isCopying ? "check" : "copy"
                tooltip: Tr.t("Copy")
                onClicked: {
                    row.isCopying = true
                    row.actions.copyQuestion(row.question)
                    copyReset.restart()
                }
            }
            HoverButton {
                objectName: "editQuestionButton"
                buttonId: "edit"
                dwell: rowDwell
                toolTipTrailing: true
                iconName: "pencil"
                tooltip: Tr.t("Edit Message")
                onClicked: {
                    editSheet.editedText = row.question
                    editSheet.open()
                }
            }
        }
    }

    EditPromptSheet {
        id: editSheet
        objectName: "editSheet"
        editTitle: "Edit Message"
        titleText: "Send"
        onCancelled: editSheet.close()
        onSaved: {
            const prompt = editSheet.editedText.trim()
            editSheet.close()
            if (prompt.length > 0)
                row.sendEdited(prompt)
        }
    }
}
