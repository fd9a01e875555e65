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
        leftPadding: 15
        rightPadding: 10
        topPadding: 12
        bottomPadding: 8
        font.family: Theme.fontRegular
        font.pixelSize: root.fontSize
        color: Theme.customLabelColor
        selectionColor: Theme.textSelectionColor
        placeholderText: root.placeholder
        placeholderTextColor: Theme.placeholderText
        background: null
        selectByMouse: true

        Keys.onReturnPressed: event => {
            if (event.modifiers & Qt.ShiftModifier) {
                event.accepted = false;
                return;
            }
            root.submitted();
        }
        Keys.onEnterPressed: event => {
            if (event.modifiers & Qt.ShiftModifier) {
                event.accepted = false;
                return;
            }
            root.submitted();
        }
    }
}
