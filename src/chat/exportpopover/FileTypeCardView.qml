import QtQuick
import Ploq.Design

// One format card of the export popover: icon, title and a two-line note in
// the card's colour, 100 x 100 on its tint; the chosen card is outlined.
Item {
    id: card

    readonly property int subtitleSize: 10
    readonly property int cornerRadius: 14

    property string title
    property color titleColor
    property string subtitle
    property color color
    property string icon
    property bool selected: false

    signal tapped()

    implicitWidth: 100
    implicitHeight: 100

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPanel
        color: card.color
    }

    Column {
        x: 10
        y: 10
        width: card.width - 20
        spacing: Theme.spaceInline

        Icon {
            width: 20
            height: 20
            name: card.icon
            color: card.titleColor
        }
        AppText {
            width: parent.width
            text: card.title
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            textStyle: AppText.Callout
            weight: Font.Bold
            color: card.titleColor
        }
        AppText {
            width: parent.width
            text: card.subtitle
            // Its two lines at their natural size; a long translation shrinks.
            maximumLineCount: 2
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            font.pixelSize: card.subtitleSize
            weight: Font.Normal
            color: card.titleColor
        }
    }

    Rectangle {
        objectName: "cardOutline"
        anchors.fill: parent
        visible: card.selected
        radius: card.cornerRadius
        color: "transparent"
        border.width: 1.3
        border.color: card.titleColor
    }

    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: card.tapped()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
