import QtQuick
import Ploq.Design
import Ploq.Formatting

// A display formula: its typeset image in the text colour, scaled down when
// wider than the view. Its TeX source shows until the image is ready.
Item {
    id: root

    // The row's roles, set by the piece stack as it makes the item.
    property real gap
    property string tex
    property string mathUrl
    property size mathSize
    property color textColor: Theme.customLabelColor

    readonly property bool ready: mathUrl.length > 0
    readonly property real fit: ready && mathSize.width > width && width > 0 ? width / mathSize.width : 1

    implicitHeight: gap + (ready ? mathSize.height * fit : source.implicitHeight)
    height: implicitHeight

    Image {
        y: root.gap
        visible: root.ready
        width: root.mathSize.width * root.fit
        height: root.mathSize.height * root.fit
        source: root.mathUrl
        smooth: true
        mipmap: true
    }

    Text {
        id: source
        y: root.gap
        width: root.width
        visible: !root.ready
        text: root.tex
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.textColor
        font.family: FormattingAssets.codeFamily
        font.pixelSize: Theme.typeBody
    }
}
