import QtQuick
import Ploq.Design

// A text of the empty state laid out at its natural size and scaled by a
// transform, so a window resize never lays the font out again. The item
// reserves exactly the scaled size.
Item {
    id: root

    property string text
    property real factor: 1
    property color color: Theme.customLabelColor
    property string fontFamily: Theme.fontRegular
    property int pixelSize: 20
    property real lineSpacing: 0
    property int maximumLineCount: 1
    // A fixed natural width: the text wraps in it and shrinks down to 0.6 of
    // its size to fit the line count; 0 for the text's own width.
    property real frameWidth: 0
    // A fixed natural height; 0 for the text's own.
    property real frameHeight: 0
    // Centre the text on `frameHeight` (else it starts at the top).
    property bool centeredInFrame: false

    readonly property real lineHeightPx: Math.ceil(root.pixelSize * 1.3) + root.lineSpacing
    readonly property real textHeight: root.frameWidth > 0 ? root.maximumLineCount * root.lineHeightPx - root.lineSpacing
                                                           : label.implicitHeight
    readonly property real naturalWidth: root.frameWidth > 0 ? root.frameWidth : label.implicitWidth
    readonly property real naturalHeight: root.frameHeight > 0 ? root.frameHeight : root.textHeight

    implicitWidth: root.naturalWidth * root.factor
    implicitHeight: root.naturalHeight * root.factor

    Item {
        width: root.naturalWidth
        height: root.naturalHeight
        transform: Scale {
            xScale: root.factor
            yScale: root.factor
        }

        Text {
            id: label
            objectName: "emptyStateLabelText"
            y: root.centeredInFrame ? (root.naturalHeight - height) / 2 : 0
            width: root.frameWidth > 0 ? root.frameWidth : implicitWidth
            height: root.textHeight
            text: root.text
            color: root.color
            font.family: root.fontFamily
            font.pixelSize: root.pixelSize
            lineHeightMode: Text.FixedHeight
            lineHeight: root.lineHeightPx
            maximumLineCount: root.maximumLineCount
            wrapMode: root.frameWidth > 0 ? Text.WordWrap : Text.NoWrap
            fontSizeMode: root.frameWidth > 0 ? Text.Fit : Text.FixedSize
            minimumPixelSize: Math.round(root.pixelSize * 0.6)
        }
    }
}
