import QtQuick
import Ploq.Formatting

// A code block: rounded panel outlined in #E5E5E5, a header bar with
// "Code Block", the language name and its icon, the code (plain until its
// highlighting is ready) and the copy button at the bottom-trailing corner.
Item {
    id: root

    required property real gap
    required property real fontScale
    required property string code
    required property string displayCode
    required property string language
    required property url languageIcon
    required property string highlightedHtml
    property color textColor: "#1C1C1E"

    readonly property bool highlighted: highlightedHtml.length > 0

    implicitHeight: gap + panel.height
    height: implicitHeight

    Rectangle {
        id: panel
        y: root.gap
        width: root.width
        height: body.implicitHeight + 36 + 16
        radius: 10
        color: "transparent"
        border.color: "#E5E5E5"
        border.width: 1

        TextEdit {
            id: body
            x: 16
            y: 36
            width: panel.width - 32
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            textFormat: root.highlighted ? TextEdit.RichText : TextEdit.PlainText
            text: root.highlighted ? root.highlightedHtml : root.displayCode
            color: root.textColor
            selectionColor: "#B3D7FF"
            selectedTextColor: root.textColor
            font.family: FormattingAssets.codeFamily
            font.pixelSize: Math.round(12 * root.fontScale)
            tabStopDistance: 4 * fontMetrics.averageCharacterWidth
            FontMetrics { id: fontMetrics; font: body.font }
        }

        CopyButton {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            textToCopy: root.code
        }
    }

    // Header bar over the panel's top edge: its two top corners rounded (8).
    Item {
        y: root.gap
        width: root.width
        height: 33
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + 8
            radius: 8
            color: Qt.rgba(0, 0, 0, 0.1)
        }

        Row {
            x: 16
            width: parent.width - 32
            height: parent.height
            spacing: 8

            Text {
                id: title
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Code Block")
                color: root.textColor
                font.family: FormattingAssets.textFamily
                font.pixelSize: Math.round(13 * root.fontScale)
                font.weight: Font.Medium
            }
            Item {
                width: Math.max(0, parent.width - title.width - languageRow.width - 2 * parent.spacing)
                height: 1
            }
            Row {
                id: languageRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                visible: root.language.length > 0
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.language
                    textFormat: Text.PlainText
                    color: root.textColor
                    font.family: FormattingAssets.textFamily
                    font.pixelSize: Math.round(13 * root.fontScale)
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.languageIcon.toString().length > 0
                    width: 16
                    height: 16
                    sourceSize: Qt.size(32, 32)
                    source: root.languageIcon
                }
            }
        }
    }
}
