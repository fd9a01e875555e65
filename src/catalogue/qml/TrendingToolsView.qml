pragma ComponentBehavior: Bound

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
        anchors.leftMargin: Theme.spacePage
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacePage
        visible: !root.isShownPopOver
        spacing: Theme.spaceInline

        AppText {
            textStyle: AppText.Title2
            x: -1
            width: parent.width
            text: Tr.t("One Place, All Tools ✨")
            wrapMode: Text.Wrap
        }
        AppText {
            textStyle: AppText.Body
            width: parent.width
            text: Tr.t("Everything you need to create, manage, and secure.")
            wrapMode: Text.Wrap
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

        Grid {
            id: grid
            x: 11 + 7
            y: 22
            width: region.width - 22 - 14
            columns: root.catalogue.gridColumns(region.width)
            // The 14 between cards: 7 on either side of each.
            columnSpacing: Theme.spaceGroup
            rowSpacing: Theme.spaceGroup

            Repeater {
                model: root.catalogue.trending
                onItemAdded: (index, item) => {
                    (item as HoverTiltCard).clicked.connect(() => root.catalogue.chooseTrending(index));
                }
                delegate: HoverTiltCard {
                    id: cell
                    required property string icon
                    required property string title
                    required property string subtitle
                    objectName: "trendingCard_" + cell.title
                    scroller: region
                    width: (grid.width - grid.columnSpacing * (grid.columns - 1)) / grid.columns
                    height: cell.implicitHeight
                    shadowOpacity: 0.1
                    shadowOffset: 1.5
                    shadowRadius: 1.5

                    Column {
                        width: parent.width
                        Icon {
                            width: 28
                            height: 28
                            name: cell.icon
                            color: Theme.customLabelColor
                        }
                        Item { width: 1; height: 12 }
                        AppText {
                            width: parent.width
                            text: Tr.t(cell.title)
                            elide: Text.ElideRight
                            textStyle: AppText.Title3
                            minimumScale: 0.8
                        }
                        Item { width: 1; height: 6 }
                        AppText {
                            id: subtitleText
                            textStyle: AppText.Callout
                            weight: Font.Normal
                            width: parent.width
                            // Two lines' room; more when a fallback face (CJK) sets
                            // taller lines, so the second line is not elided away.
                            height: Math.max(Math.ceil(2 * subtitleMetrics.lineSpacing) + 1, subtitleText.implicitHeight)
                            text: Tr.t(cell.subtitle)
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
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
