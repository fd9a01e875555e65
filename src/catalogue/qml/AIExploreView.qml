pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Catalogue

// The explore screen: one section per catalogue category, each with its
// title, description and a grid of tool cards. A card opens its tool page.
Rectangle {
    id: root

    required property ToolCatalogueViewModel catalogue
    property bool isShownPopOver: false
    property Component settingsGear
    property Component settingsPanel
    // Columns of every grid, from the screen's width.
    readonly property int columns: root.catalogue.gridColumns(root.width)
    // The list ends with a 1-point spacer, the anchor of "scroll to the end".
    readonly property int endSpacer: 1

    objectName: "exploreScreen"
    color: Theme.customBackgroundColor
    Component.onCompleted: root.catalogue.exploreAppeared()

    Connections {
        target: root.catalogue
        function onScrollToEndRequested() {
            scrollToEnd.to = Math.max(list.originY, list.originY + list.contentHeight + list.bottomMargin - list.height);
            scrollToEnd.restart();
        }
    }

    CatalogueToolBar {
        id: toolBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // The tool page over this screen owns the bar then.
        visible: !root.isShownPopOver && !root.catalogue.isToolPromptPresented
        title: Tr.t("Explore Ploqs")
        settingsGear: root.settingsGear
    }
    Loader {
        anchors.fill: parent
        active: root.isShownPopOver
        sourceComponent: root.settingsPanel
    }

    ListView {
        id: list
        objectName: "exploreList"
        anchors.top: toolBar.bottom
        anchors.topMargin: Theme.borderWidth
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.isShownPopOver
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: root.endSpacer
        model: root.catalogue.categories
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        NumberAnimation {
            id: scrollToEnd
            target: list
            property: "contentY"
            duration: 350
            easing.type: Easing.InOutQuad
        }

        delegate: Column {
            id: section

            required property int index
            required property string title
            required property string description
            required property ToolListModel tools

            width: section.ListView.view ? section.ListView.view.width : 0
            topPadding: Theme.spaceSection
            bottomPadding: Theme.spaceSection

            Column {
                x: 16 + 8
                width: section.width - 32 - 8
                spacing: Theme.spaceNone
                AppText {
                    textStyle: AppText.Title2
                    width: parent.width
                    text: Tr.t(section.title)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    // On the cards' side in every language: the layout does not mirror.
                    horizontalAlignment: Text.AlignLeft
                }
                Item { width: 1; height: 9 }
                AppText {
                    textStyle: AppText.Body
                    width: parent.width
                    text: Tr.t(section.description)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
            Item { width: 1; height: 20 }
            // Columns 10 apart; each card keeps 2 free on either side.
            Grid {
                id: sectionGrid
                x: 16 + 2
                width: section.width - 32 - 4
                columns: root.columns
                columnSpacing: 10 + 4
                rowSpacing: Theme.spaceGroup

                Repeater {
                    model: section.tools
                    onItemAdded: (index, item) => {
                        (item as ToolCardView).clicked.connect(() => {
                            root.catalogue.chooseTool(section.index, index);
                        });
                    }
                    delegate: ToolCardView {
                        id: cell
                        objectName: "toolCard_" + cell.name
                        scroller: list
                        width: (sectionGrid.width - sectionGrid.columnSpacing * (sectionGrid.columns - 1))
                               / sectionGrid.columns
                        height: cell.implicitHeight
                    }
                }
            }
        }
    }
}
