pragma ComponentBehavior: Bound

import QtQuick
import Ploq.Design
import Ploq.Writing

// A result text shown styled, paragraph by paragraph; a growing text adds or
// changes only its last paragraphs. It does not follow the end by itself.
ListView {
    id: root

    // Between paragraphs.
    readonly property int paragraphSpacing: 10

    property alias text: blocks.text
    property real fontSize: 16

    clip: true
    spacing: root.paragraphSpacing
    model: StyledBlocksModel { id: blocks }

    delegate: TextEdit {
        required property string html

        width: ListView.view.width
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.RichText
        text: html
        font.family: Theme.fontRegular
        font.pixelSize: root.fontSize
        color: Theme.customLabelColor
        selectionColor: Theme.textSelectionColor
    }

    CompatibleScrollBounceBehavior {
        bounceBehaviorType: CompatibleScrollBounceBehavior.BasedOnSize
        axes: Qt.Vertical
    }
}
