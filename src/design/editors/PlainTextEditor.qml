import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// A lighter placeholder editor whose height comes from its caller (at least
// `scrollAnchor`). Same key rule and two-way text as the prompt editor; it
// takes no focus by itself. A scroll bar appears when the text overflows.
Item {
    id: root

    property string text
    property string placeholder
    property color placeholderColor: Theme.placeholderText
    property real scrollAnchor: 0
    property real placeHolderLeadingPadding: 15
    property real textFieldPadding: 5
    property real offsetY: 0
    property bool isDisabled: false
    property string fontFamily: Theme.fontRegular
    property real fontSize: 16

    readonly property TextArea textArea: area

    signal submitted()
    // Every change the user makes; the owner of `text` stores it.
    signal edited(string text)

    implicitWidth: 300
    implicitHeight: Math.max(root.scrollAnchor, area.implicitHeight)

    onTextChanged: {
        if (area.text !== root.text) {
            // A text cut by its owner keeps the cursor where the user was typing.
            const cursor = area.cursorPosition
            area.text = root.text
            area.cursorPosition = Math.min(cursor, area.length)
        }
    }
    Component.onCompleted: area.text = root.text

    Text {
        visible: root.text.length === 0
        x: root.placeHolderLeadingPadding
        y: 10 + root.offsetY
        text: root.placeholder
        color: root.placeholderColor
        font.family: Theme.fontRegular
        font.pixelSize: 15
    }

    Flickable {
        id: flick
        x: root.textFieldPadding
        y: root.offsetY
        width: root.width - x
        height: root.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        ScrollBar.vertical: ScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        TextArea.flickable: TextArea {
            id: area
            objectName: "plainTextArea"
            enabled: !root.isDisabled
            readOnly: root.isDisabled
            selectByMouse: !root.isDisabled
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.customLabelColor
            font.family: root.fontFamily
            font.pixelSize: root.fontSize
            leftPadding: 5
            rightPadding: 5
            topPadding: 8
            bottomPadding: 8
            background: null
            onTextChanged: {
                if (root.text !== text)
                    root.edited(text)
            }
        }
    }

    PromptKeyHandler {
        target: area
        onSubmitted: root.submitted()
    }
}
