import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ploq.Design
import Ploq.History
import Ploq.Navigation

// The sidebar column: New Chat, the three navigation rows, the history heading
// with delete-all, the search field and the history list. It reads and writes
// the window's navigation state through `panel`; the window decides what the
// detail column shows.
Item {
    id: root

    // The column, in from the sidebar's sides.
    readonly property int columnInset: 10
    // The first divider, down from New Chat.
    readonly property int navigationTop: 11
    // The navigation rows, down from the first divider.
    readonly property int navigationRowsTop: 13
    // The divider above the history heading.
    readonly property int historyDividerTop: 9
    // The history heading, in from the column's left edge, in line with the rows' text.
    readonly property real headingInset: 8.5
    // The search field, down from the heading.
    readonly property int searchTop: 11
    // The history list, down from the search field.
    readonly property int listTop: 10

    required property ChatControl chat
    required property NavigationState navigation
    property SidebarToolHooks toolHooks: null
    // Space above New Chat. The column reaches up to the window's top edge;
    // a window that puts its own bar above the sidebar takes that bar's
    // height off.
    property real topInset: 62
    readonly property SideBarPanel panel: sidebar

    implicitWidth: 240

    SideBarPanel {
        id: sidebar

        chat: root.chat
        navigation: root.navigation
        toolHooks: root.toolHooks
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: root.columnInset
        anchors.rightMargin: root.columnInset
        spacing: Theme.spaceNone

        SidebarNewChatButton {
            objectName: "sidebarNewChat"
            Layout.fillWidth: true
            Layout.topMargin: root.topInset
            text: Tr.t("New Chat")
            onTriggered: sidebar.startNewChat()
        }
        SidebarDivider {
            Layout.topMargin: root.navigationTop
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: root.navigationRowsTop
            spacing: Theme.spaceHairline

            SidebarNavRow {
                objectName: "sidebarImageGenerator"
                Layout.fillWidth: true
                iconName: "image"
                text: Tr.t("Image Generator")
                isSelected: sidebar.isImageGeneratorSelected
                onClicked: sidebar.openImageGenerator()
            }
            SidebarNavRow {
                objectName: "sidebarExplore"
                Layout.fillWidth: true
                iconName: "compass"
                text: Tr.t("Explore Ploqs")
                isSelected: root.navigation ? root.navigation.onExplorePloqs : false
                onClicked: sidebar.openExplorePloqs()
            }
            SidebarNavRow {
                objectName: "sidebarTrending"
                Layout.fillWidth: true
                iconName: "trending-up"
                text: Tr.t("Trending Tools")
                isSelected: sidebar.isTrendingRowSelected
                onClicked: sidebar.openMoreTools()
            }
        }
        SidebarDivider {
            Layout.topMargin: root.historyDividerTop
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceGroup
            Layout.leftMargin: root.headingInset
            Layout.rightMargin: Theme.spaceInline
            Layout.preferredHeight: 18
            spacing: Theme.spaceNone

            AppText {
                Layout.fillWidth: true
                // The layout never mirrors: the heading keeps to the left.
                horizontalAlignment: Text.AlignLeft
                text: Tr.t("Chat History")
                color: Theme.customLabelColor
                textStyle: AppText.Body
                weight: Font.Medium
                elide: Text.ElideRight
            }
            Item {
                Layout.preferredWidth: 8
            }
            IconButton {
                objectName: "sidebarDeleteAll"
                toolTipText: Tr.t("Delete All Chats?")
                visible: sidebar.history.count > 0
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                iconName: "trash"
                iconSize: 15
                iconColor: Theme.secondaryLabel
                ToolTip.visible: hovered
                ToolTip.delay: 300
                ToolTip.text: Tr.t("Delete All Chats?")
                onClicked: sidebar.requestDeleteAll()
            }
        }
        SidebarSearchField {
            objectName: "sidebarSearch"
            visible: sidebar.history.count > 0
            Layout.fillWidth: true
            Layout.topMargin: root.searchTop
            text: sidebar.searchText
            placeholder: Tr.t("Search chats...")
            onEdited: text => sidebar.searchText = text
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: root.listTop

            Column {
                id: emptyState

                visible: sidebar.history.count === 0
                anchors.centerIn: parent
                spacing: Theme.spaceInline

                Icon {
                    anchors.horizontalCenter: emptyState.horizontalCenter
                    width: 40
                    height: 40
                    name: "messages-square"
                    color: Theme.tertiaryLabel
                }
                AppText {
                    anchors.horizontalCenter: emptyState.horizontalCenter
                    text: Tr.t("No Conversation!")
                    color: Theme.secondaryLabel
                    textStyle: AppText.Body
                    weight: Font.Medium
                }
            }
            AppText {
                visible: sidebar.history.count > 0 && sidebar.searchResults.count === 0
                anchors.centerIn: parent
                text: Tr.t("No matching chats")
                color: Theme.secondaryLabel
                textStyle: AppText.Subhead
            }
            SidebarHistoryList {
                objectName: "sidebarHistoryList"
                visible: sidebar.searchResults.count > 0
                anchors.fill: parent
                panel: sidebar
                onRenameRequested: session => renameSheet.openFor(session)
            }
        }
    }

    HistoryRenameSheet {
        id: renameSheet

        objectName: "sidebarRenameSheet"
        panel: sidebar
    }
    HistoryConfirmDialog {
        objectName: "sidebarDeleteConfirm"
        title: Tr.t("Delete Chat?")
        message: Tr.t("Are you sure you want to delete this chat? This action cannot be undone.")
        visible: sidebar.isPresentDeleteAlert
        onClosed: sidebar.isPresentDeleteAlert = false
        onConfirmed: sidebar.confirmDelete()
    }
    HistoryConfirmDialog {
        objectName: "sidebarDeleteAllConfirm"
        title: Tr.t("Delete All Chats?")
        message: Tr.t("Are you sure you want to delete all chats? This action cannot be undone.")
        visible: sidebar.isShowingClearConversationAlert
        onClosed: sidebar.isShowingClearConversationAlert = false
        onConfirmed: sidebar.confirmDeleteAll()
    }
}
