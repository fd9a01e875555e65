import QtQuick
import QtQuick.Layouts
import Ploq.Design
import Ploq.Formatting
import Ploq.Chat

// One answer of the conversation: the assistant icon, the formatted answer
// (or a placeholder while it has no text), and the action bar.
Item {
    id: row

    // The cut-off note and the actions line up with the answer's text, right of the avatar.
    readonly property int answerIndent: 72
    // Room under the actions row.
    readonly property int actionsFootRoom: 10

    property HomeScreenViewModel homeScreenVM
    property ConversationActions actions
    property string rowId
    property string question
    property bool hasResponse
    // The stored answer did not reach its end.
    property bool isCutOff: false
    // The answering glow's ring and the gap between the answer's actions
    // are this row's own.
    readonly property real glowRadius: 3.5
    readonly property real actionSpacing: 15
    // The row's index in the engine's list: the answer view reads its text
    // from there as it grows.
    property int rowIndex: -1
    property bool showRegenerate: false

    property bool showSuccess: false
    property bool hasShownRating: false

    // Both read `revision` so that they follow the engine (a bare `void`
    // read is compiled away and leaves the binding stale).
    readonly property bool isCurrentlyGenerating: !!row.actions && row.actions.revision >= 0
                                                  && row.actions.isCurrentlyGenerating(row.rowId, !probe.hasText,
                                                                                       row.hasResponse)
    // A finished answer keeps its actions even with no text.
    readonly property bool showsActions: (probe.hasText || !row.isCurrentlyGenerating)
                                         && !(row.homeScreenVM && row.homeScreenVM.isGeneratingResponse
                                              && row.isCurrentlyGenerating)
    readonly property bool isSpeaking: !!row.actions && row.actions.revision >= 0 && !!row.homeScreenVM
                                       && row.homeScreenVM.isSpeaking(row.rowId)

    // One question with its answer as a PDF; the window shows the saved alert.
    function exportAnswer(): void {
        AnswerExport.exportAsPDF(row.question, probe.text(), row.actions.exportFileName())
    }

    // A long answer is formatted on a worker after its row is made: until
    // then the row is as high as its text set as plain lines (7 points a
    // character, 20 a line), less than it will be, so that it grows a little
    // instead of by thousands of points, and a list shown at its end makes no
    // rows above it that it would have to format first.
    readonly property real unformattedHeight: probe.length * 7 * 20 / Math.max(200, answer.width)

    implicitHeight: column.implicitHeight

    ResponseProbe {
        id: probe
        sourceModel: row.homeScreenVM ? row.homeScreenVM.queryAnswer : null
        sourceRow: row.rowIndex
    }

    Connections {
        target: row.homeScreenVM
        function onIsGeneratingResponseChanged(): void {
            if (row.homeScreenVM.isGeneratingResponse && !row.hasShownRating) {
                row.hasShownRating = true
                ReviewRequest.requestReviewSoon()
            }
        }
    }

    Timer {
        id: copyReset
        interval: 1500
        onTriggered: row.showSuccess = false
    }

    ToolTipDwell { id: rowDwell }

    ColumnLayout {
        id: column
        width: row.width
        spacing: Theme.spaceControl

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceInline

            Item { Layout.preferredWidth: 2 }

            Item {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44

                // The turning glow while this row is being answered.
                AnimatedOuterGlow {
                    objectName: "assistantGlow"
                    anchors.fill: parent
                    visible: row.isCurrentlyGenerating
                    circle: true
                    radius: row.glowRadius
                    lineWidth: 3
                }

                Rectangle {
                    objectName: "assistantIcon"
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.customBackgroundColor
                    border.width: 1
                    border.color: Theme.separator

                    Icon {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        name: "sparkles"
                        color: Theme.customLabelColor
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: probe.hasText ? (answer.implicitHeight > 0 ? answer.implicitHeight
                                                                                    : row.unformattedHeight) + 12
                                                      : (row.isCurrentlyGenerating ? 55 : 12)

                FormattingView {
                    id: answer
                    objectName: "answerView"
                    x: 12
                    y: 12
                    width: parent.width - 24
                    sourceModel: row.homeScreenVM ? row.homeScreenVM.queryAnswer : null
                    sourceRow: row.rowIndex
                    sourceRole: "response"
                    options: 33
                    fontScale: 1.0
                    dark: Theme.dark
                    textColor: Theme.customLabelColor
                }

                ShimmerBlock {
                    objectName: "answerPlaceholder"
                    visible: !probe.hasText && row.isCurrentlyGenerating
                    active: row.isCurrentlyGenerating
                    x: 12
                }
            }
        }

        AppText {
            objectName: "answerCutOffNote"
            textStyle: AppText.Subhead
            visible: row.isCutOff && !row.isCurrentlyGenerating
            Layout.leftMargin: row.answerIndent
            Layout.maximumWidth: Math.max(0, column.width - 84)
            text: Tr.t("This answer was cut off before it ended.")
            color: Theme.secondaryLabel
            wrapMode: Text.Wrap
        }

        RowLayout {
            objectName: "answerActions"
            visible: row.showsActions
            Layout.leftMargin: row.answerIndent
            Layout.bottomMargin: row.actionsFootRoom
            spacing: row.actionSpacing

            HoverButton {
                objectName: "copyAnswerButton"
                buttonId: "copy"
                dwell: rowDwell
                iconName: row.showSuccess ? "check" : "copy"
                tooltip: Tr.t("Copy")
                onClicked: {
                    row.actions.copyAnswer(row.rowId)
                    row.showSuccess = true
                    copyReset.restart()
                }
            }
            HoverButton {
                objectName: "regenerateButton"
                visible: row.showRegenerate
                buttonId: "regenerate"
                dwell: rowDwell
                iconName: "refresh-cw"
                tooltip: Tr.t("Regenerate")
                onClicked: row.actions.regenerate(row.rowId)
            }
            HoverButton {
                objectName: "speakButton"
                buttonId: "speak"
                dwell: rowDwell
                iconName: row.isSpeaking ? "volume-x" : "volume-2"
                tooltip: row.isSpeaking ? Tr.t("Stop") : Tr.t("Speak")
                onClicked: row.actions.toggleSpeech(row.rowId, probe.text(), Localizer.language)
            }
            HoverButton {
                objectName: "exportAnswerButton"
                buttonId: "export"
                dwell: rowDwell
                iconName: "file-down"
                tooltip: Tr.t("Export")
                onClicked: row.exportAnswer()
            }
            HoverButton {
                objectName: "deleteAnswerButton"
                buttonId: "delete"
                dwell: rowDwell
                iconName: "trash-2"
                tooltip: Tr.t("Delete")
                onClicked: deleteAlert.open()
            }
        }
    }

    ChatAlert {
        id: deleteAlert
        objectName: "deleteAlert"
        title: "Delete Chat?"
        message: "Are you sure you want to delete this chat? This action cannot be undone."
        closeText: "Cancel"
        destructiveText: "Delete"
        onDestructiveClicked: row.actions.deleteTurn(row.rowId)
    }
}
