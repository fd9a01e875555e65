pragma ComponentBehavior: Bound

import QtQuick
import Ploq.Design
import Ploq.Formatting

// The formatted answer: its pieces stacked top to bottom, 12 points apart.
// Inputs as in the chat row: the answer text, extractPreviews, the parse
// options (33: block directives and math) and the font scale.
//
//     FormattingView {
//         width: parent.width
//         sourceModel: chatRows; sourceRow: index   // or: text: someAnswer
//         dark: theme.dark
//     }
//
// The app installs its math typesetter and code highlighter with
// FormattingServices::install() before loading QML (else the first view makes
// its own). The view's height follows its content (implicitHeight).
Item {
    id: root

    // Aliases to the renderer's C++ properties: a long answer's text is
    // handed over without a JavaScript copy on every streamed chunk.
    property alias text: renderer.text
    property alias extractPreviews: renderer.extractPreviews
    property alias options: renderer.options
    property alias fontScale: renderer.fontScale
    // Or the text of one row of a list model, read in C++ as it changes:
    // sourceModel: chatRows; sourceRow: index; sourceRole: "response"
    property alias sourceModel: renderer.sourceModel
    property alias sourceRow: renderer.sourceRow
    property alias sourceRole: renderer.sourceRole
    // Appearance, from the screen's theme.
    property bool dark: Theme.dark
    property color textColor: Theme.customLabelColor

    readonly property FormattedContentRenderer renderer: renderer

    implicitWidth: 600
    implicitHeight: stack.height

    FormattedContentRenderer {
        id: renderer
        textColor: root.textColor
        dark: root.dark
        errorColor: Theme.errorColor
    }

    // Items only for the pieces near what the window shows.
    PieceStack {
        id: stack
        objectName: "pieceStack"
        width: root.width
        height: implicitHeight
        model: renderer.pieces

        textDelegate: TextRunView {
            textColor: root.textColor
            renderer: root.renderer
        }
        codeDelegate: CodeBlockView {
            textColor: root.textColor
        }
        tableDelegate: AnswerTableView {
            textColor: root.textColor
            renderer: root.renderer
        }
        mathDelegate: MathView {
            textColor: root.textColor
        }
    }
}
