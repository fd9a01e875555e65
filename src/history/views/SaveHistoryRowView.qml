import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.History

// One history row: the session's title, the selection and hover fill, and a
// three-dots menu with Rename, Export and Delete. The panel decides what the
// actions do; a click on the row opens the session.
Item {
    id: root

    required property ChatSession session
    required property string titleMarkup
    required property bool selected
    required property bool generating

    signal clicked()
    signal renameRequested()
    signal exportRequested()
    signal deleteRequested()

    implicitHeight: row.implicitHeight + 18
    width: ListView.view ? ListView.view.width : implicitWidth

    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: root.clicked()
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.sidebarSurfaceColor
        opacity: root.selected ? 1 : hover.hovered ? 0.55 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutCubic
            }
        }
    }

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8.5
        anchors.rightMargin: 8

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - menuButton.width
            text: root.titleMarkup
            textFormat: Text.StyledText
            color: Theme.customLabelColor
            font.family: Theme.fontRegular
            font.pixelSize: 14
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        IconButton {
            id: menuButton

            objectName: "historyRowMenuButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            iconName: "ellipsis-vertical"
            iconSize: 16
            enabled: !root.generating
            opacity: hover.hovered || root.selected || menu.opened ? 1 : 0
            background: null
            onClicked: menu.opened ? menu.close() : menu.open()

            HistoryKeyMonitor {
                active: menu.opened
                onKeyPressed: menu.close()
            }
            Popup {
                id: menu

                objectName: "historyRowMenu"
                // Opens beside the button, towards the list.
                x: parent.width - width
                y: parent.height + 4
                width: 116
                padding: 0
                topPadding: 7
                bottomPadding: 7
                leftPadding: 1
                rightPadding: 1
                closePolicy: Popup.CloseOnPressOutside
                background: Rectangle {
                    radius: 10
                    color: Theme.customBackgroundColor
                    border.width: 1
                    border.color: Theme.separator
                }
                contentItem: Column {
                    HistoryRowMenuItem {
                        objectName: "historyRowRename"
                        iconName: "pencil"
                        text: Tr.t("Rename")
                        onClicked: {
                            menu.close()
                            root.renameRequested()
                        }
                    }
                    HistoryRowMenuItem {
                        objectName: "historyRowExport"
                        iconName: "upload"
                        text: Tr.t("Export")
                        enabled: !root.generating
                        onClicked: {
                            root.exportRequested()
                            menu.close()
                        }
                    }
                    HistoryRowMenuItem {
                        objectName: "historyRowDelete"
                        iconName: "trash-2"
                        text: Tr.t("Delete")
                        textColor: Theme.errorColor
                        onClicked: {
                            root.deleteRequested()
                            menu.close()
                        }
                    }
                }
            }
        }
    }
}
