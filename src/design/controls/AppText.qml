import QtQuick
import Ploq.Design

// Text in one of the app's role-based styles. The family is set here once;
// screens pick a style (and, when it differs from the style's, a weight).
// With minimumScale below 1 a single line first shrinks down to that scale
// and only then elides.
Text {
    id: root

    enum Style { Caption, Footnote, Subhead, Body, Callout, Headline, Title3, Title2, Title1, Display }

    property int textStyle: AppText.Body
    // Font.Normal for the small styles, Medium for Callout and Headline,
    // Bold for the titles.
    property int weight: root.textStyle >= AppText.Title3 ? Font.Bold
                       : root.textStyle >= AppText.Callout ? Font.Medium : Font.Normal
    property real minimumScale: 1

    readonly property int styleSize: {
        switch (root.textStyle) {
        case AppText.Caption: return Theme.typeCaption
        case AppText.Footnote: return Theme.typeFootnote
        case AppText.Subhead: return Theme.typeSubhead
        case AppText.Callout: return Theme.typeCallout
        case AppText.Headline: return Theme.typeHeadline
        case AppText.Title3: return Theme.typeTitle3
        case AppText.Title2: return Theme.typeTitle2
        case AppText.Title1: return Theme.typeTitle1
        case AppText.Display: return Theme.typeDisplay
        default: return Theme.typeBody
        }
    }

    color: Theme.customLabelColor
    font.family: Theme.fontRegular
    font.pixelSize: root.styleSize
    font.weight: root.weight
    fontSizeMode: root.minimumScale < 1 ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.max(1, Math.floor(root.font.pixelSize * root.minimumScale))
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
