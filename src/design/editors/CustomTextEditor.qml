import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// The multi-line prompt editor: a plain-text area in a flickable that grows
// with its laid-out lines between the minimum and maximum height (or keeps a
// fixed height), with a placeholder behind it while the text is empty. Return
// submits, Shift+Return breaks the line. Two-way text: bind `text` and store
// what `edited` reports; the editor follows changes made from outside.
Item {
    id: root

    property string text
    property string placeholder
    property color placeholderColor: Theme.placeholderText
    // Vertical placement of the placeholder: on the first line of text
    // (default), so typing does not move it, or at the top.
    property bool placeholderTopAligned: false
    property color foregroundColor: Theme.customLabelColor
    property color textFieldTintColor: Theme.secondaryLabel
    property string fontFamily: Theme.fontRegular
    property real fontSize: 16
    property int minimumLines: 1
    property int maximumLines: 3
    property real minHeight: 50
    property real maxHeight: 120
    property real offsetY: 0
    property real textFieldOffsetY: 0
    property real placeholderLeading: 10
    property real placeholderTop: 0
    property real textFontSize: 17
    property size textInset: Qt.size(5, 8)
    property real lineFragmentPadding: 5
    // 0: grows with the text; otherwise exactly this high.
    property real fixedHeight: 0
    property bool isDisabled: false

    readonly property TextArea textArea: area
    readonly property int lineCount: area.lineCount
    property bool hasFocusedInitially: false

    signal submitted()
    // Every change the user makes; the owner of `text` stores it.
    signal edited(string text)

    // Gives the editor the keyboard focus (when it may take it).
    function focusEditor(): void {
        if (!root.isDisabled)
            area.forceActiveFocus()
    }

    function takeInitialFocus(): void {
        if (root.hasFocusedInitially || root.isDisabled)
            return
        root.hasFocusedInitially = true
        focusLater.start()
    }

    implicitWidth: 300
    implicitHeight: root.fixedHeight > 0
                    ? root.fixedHeight
                    : Math.min(root.maxHeight, Math.max(root.minHeight,
                          EditorMetrics.height(area.lineCount, root.text.length === 0, root.minimumLines,
                                               root.maximumLines, root.minHeight, root.maxHeight,
                                               root.textInset.height)))

    onTextChanged: {
        if (area.text !== root.text)
            area.text = root.text
    }
    onIsDisabledChanged: root.takeInitialFocus()
    Component.onCompleted: {
        area.text = root.text
        root.takeInitialFocus()
    }

    Text {
        id: placeholderText
        objectName: "placeholder"
        visible: root.text.length === 0
        x: root.placeholderLeading
        y: (root.placeholderTopAligned ? root.placeholderTop
                                       : flick.y - flick.contentY + area.y + area.topPadding
                                         + (firstLine.height - height) / 2
                                         + root.placeholderTop) + root.offsetY
        width: root.width - x
        text: root.placeholder
        color: root.placeholderColor
        font.family: root.fontFamily
        font.pixelSize: root.fontSize
        elide: Text.ElideRight
    }

    FontMetrics {
        id: firstLine
        font: area.font
    }

    Flickable {
        id: flick
        y: root.textFieldOffsetY
        width: root.width
        height: root.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        contentWidth: width

        TextArea.flickable: TextArea {
            id: area
            objectName: "promptTextArea"
            enabled: !root.isDisabled
            readOnly: root.isDisabled
            selectByMouse: !root.isDisabled
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: root.foregroundColor
            selectionColor: Qt.alpha(root.textFieldTintColor, 0.35)
            selectedTextColor: root.foregroundColor
            font.family: root.fontFamily
            font.pixelSize: root.textFontSize
            leftPadding: root.textInset.width + root.lineFragmentPadding
            rightPadding: root.textInset.width + root.lineFragmentPadding
            topPadding: root.textInset.height
            bottomPadding: root.textInset.height
            background: null
            onTextChanged: {
                if (root.text !== text)
                    root.edited(text)
            }
            onCursorRectangleChanged: if (caretRest) caretRest.wake()
            onActiveFocusChanged: if (caretRest) caretRest.wake()

            // The caret lit steadily once it has rested (the blinking one is
            // then switched off).
            Rectangle {
                objectName: "restingCaret"
                visible: caretRest.resting && area.activeFocus && !area.readOnly
                x: area.cursorRectangle.x
                y: area.cursorRectangle.y
                width: area.cursorRectangle.width
                height: area.cursorRectangle.height
                color: area.color
            }
        }
    }

    // As on the desktop, the caret blinks for a while after the last edit,
    // move or focus, then stays lit: a caret blinking in an idle window
    // would have the whole window drawn twice a second for as long as it
    // stays open.
    Timer {
        id: caretRest

        property bool resting: false

        function wake(): void {
            caretRest.resting = false
            if (area.activeFocus) {
                area.cursorVisible = true
                caretRest.restart()
            } else {
                caretRest.stop()
            }
        }

        interval: 10000
        onTriggered: {
            caretRest.resting = true
            area.cursorVisible = false
        }
    }

    PromptKeyHandler {
        target: area
        onSubmitted: root.submitted()
    }

    // The first focus, one turn later, once the editor is in its window.
    Timer {
        id: focusLater
        interval: 0
        onTriggered: root.focusEditor()
    }
}
