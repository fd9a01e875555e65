import QtQuick
import Ploq.Design

// One tool of the explore screen: icon, name and a description of at most
// two lines. Catalogue texts are shown as plain text.
HoverTiltCard {
    id: card

    required property string name
    required property string description
    required property string icon

    Column {
        width: parent.width
        spacing: Theme.spaceNone

        Icon {
            width: 28
            height: 28
            name: card.icon
            color: Theme.customLabelColor
        }
        Item { width: 1; height: 12 }
        AppText {
            textStyle: AppText.Headline
            weight: Font.Bold
            width: parent.width
            text: Tr.t(card.name)
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        Item { width: 1; height: 8 }
        AppText {
            id: descriptionText
            textStyle: AppText.Body
            width: parent.width
            // Two lines' room whatever the text, so the cards of a row line up;
            // more when a fallback face (CJK) sets taller lines, so the second
            // line is not elided away.
            height: Math.max(Math.ceil(2 * descriptionMetrics.lineSpacing * descriptionText.lineHeight) + 1,
                             descriptionText.implicitHeight)
            text: Tr.t(card.description)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 1.1
            FontMetrics {
                id: descriptionMetrics
                font: descriptionText.font
            }
        }
    }
}
