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

    objectName: "exploreScreen"
    color: Theme.customBackgroundColor
    Component.onCompleted: root.catalogue.exploreAppeared()

    Connections {
        target: root.catalogue
        function onScrollToEndRequested() {
            scrollToEnd.to = Math.max(list.originY, list.originY + list.contentHeight - list.height);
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
        anchors.topMargin: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.isShownPopOver
        clip: true
        boundsBehavior: Flickable.StopAtBounds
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
            // The screen, reached through the list: a delegate sees no outer ids.
            readonly property AIExploreView screen: section.ListView.view
                                                    ? section.ListView.view.parent as AIExploreView : null

            width: section.ListView.view ? section.ListView.view.width : 0
            topPadding: 20
            bottomPadding: 20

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
                }
                Item { width: 1; height: 9 }
                AppText {
                    textStyle: AppText.Body
                    width: parent.width
                    text: Tr.t(section.description)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
            }
            Item { width: 1; height: 20 }
            // Columns 10 apart; each card keeps 2 free on either side.
            Grid {
                x: 16 + 2
                width: section.width - 32 - 4
                columns: section.screen ? section.screen.columns : 4
                columnSpacing: 10 + 4
                rowSpacing: Theme.spaceGroup

                Repeater {
                    model: section.tools
                    onItemAdded: (index, item) => {
                        (item as ToolCardView).clicked.connect(() => {
                            if (section.screen)
                                section.screen.catalogue.chooseTool(section.index, index);
                        });
                    }
                    delegate: ToolCardView {
                        id: cell
                        readonly property Grid grid: cell.parent as Grid
                        objectName: "toolCard_" + cell.name
                        width: cell.grid ? (cell.grid.width - cell.grid.columnSpacing * (cell.grid.columns - 1))
                                           / cell.grid.columns : 0
                        height: cell.implicitHeight
                    }
                }
            }
        }
        footer: Item {
            objectName: "exploreBottom"
            width: 1
            height: 1
        }
    }
}
