import QtQuick
import QtQuick.Controls
import Ploq.Design

// A multi-line editor with a placeholder: Return submits, Shift+Return
// breaks the line.
ScrollView {
    id: root

    property alias text: area.text
    property string placeholder
    property real fontSize: 16
    property alias editor: area
    // The text's inset from the editor's edges.
    readonly property real textLeading: 15
    readonly property real textTrailing: 10

    signal submitted()

    function focusEditor() {
        area.forceActiveFocus();
    }

    clip: true
    ScrollBar.vertical.policy: ScrollBar.AsNeeded
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    TextArea {
        id: area

        objectName: root.objectName + "Area"
        wrapMode: TextEdit.Wrap
        leftPadding: root.textLeading
        rightPadding: root.textTrailing
        topPadding: Theme.spaceGroup
        bottomPadding: Theme.spaceControl
        font.family: Theme.fontRegular
        font.pixelSize: root.fontSize
        color: Theme.customLabelColor
        selectionColor: Theme.textSelectionColor
        placeholderText: root.placeholder
        placeholderTextColor: Theme.placeholderText
        background: null
        selectByMouse: true

        // Return submits, Shift+Return breaks the line, Tab moves on.
        PromptKeyHandler {
            target: area
            onSubmitted: root.submitted()
        }
    }
}
