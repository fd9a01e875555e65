import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Catalogue

// The trending tools: a headline and the six built-in tools as cards; a card
// hands its (untranslated) title to the window, which opens that tool.
Rectangle {
    id: root

    required property ToolCatalogueViewModel catalogue
    property bool isShownPopOver: false
    property Component settingsGear
    property Component settingsPanel

    objectName: "trendingScreen"
    color: Theme.customBackgroundColor

    CatalogueToolBar {
        id: toolBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.isShownPopOver
        title: Tr.t("Trending Tools")
        settingsGear: root.settingsGear
    }
    Loader {
        anchors.fill: parent
        active: root.isShownPopOver
        sourceComponent: root.settingsPanel
    }

    Column {
        id: headline
        anchors.top: toolBar.bottom
        anchors.topMargin: 1 + 20
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.rightMargin: 24
        visible: !root.isShownPopOver
        spacing: 7

        Text {
            x: -1
            width: parent.width
            text: Tr.t("One Place, All Tools ✨")
            wrapMode: Text.Wrap
            font.family: Theme.fontBold
            font.weight: Font.Bold
            font.pixelSize: 20
            color: Theme.customLabelColor
        }
        Text {
            width: parent.width
            text: Tr.t("Everything you need to create, manage, and secure.")
            wrapMode: Text.Wrap
            font.family: Theme.fontRegular
            font.pixelSize: 14
            color: Theme.customLabelColor
        }
    }

    Flickable {
        id: region
        anchors.top: headline.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.isShownPopOver
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: grid.height + 22 + 22
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        readonly property int columns: root.catalogue.gridColumns(region.width)
        readonly property real cellWidth: (region.width - 22) / region.columns

        Grid {
            id: grid
            x: 11
            y: 22
            columns: region.columns
            rowSpacing: 14

            Repeater {
                model: root.catalogue.trending
                delegate: Item {
                    id: cell
                    required property int index
                    required property string icon
                    required property string title
                    required property string subtitle
                    width: region.cellWidth
                    height: card.implicitHeight

                    HoverTiltCard {
                        id: card
                        objectName: "trendingCard_" + cell.title
                        x: 7
                        width: cell.width - 14
                        height: cell.height
                        shadowOpacity: 0.1
                        shadowOffset: 1.5
                        shadowRadius: 1.5
                        onClicked: root.catalogue.chooseTrending(cell.index)

                        Column {
                            width: parent.width
                            Icon {
                                width: 28
                                height: 28
                                name: cell.icon
                                color: Theme.customLabelColor
                            }
                            Item { width: 1; height: 12 }
                            Text {
                                width: parent.width
                                text: Tr.t(cell.title)
                                elide: Text.ElideRight
                                font.family: Theme.fontBold
                                font.weight: Font.Bold
                                font.pixelSize: 17
                                color: Theme.customLabelColor
                            }
                            Item { width: 1; height: 6 }
                            Text {
                                id: subtitleText
                                width: parent.width
                                height: Math.ceil(2 * subtitleMetrics.height)
                                text: Tr.t(cell.subtitle)
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                font.family: Theme.fontRegular
                                font.pixelSize: 15
                                color: Theme.customLabelColor
                                FontMetrics {
                                    id: subtitleMetrics
                                    font: subtitleText.font
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
