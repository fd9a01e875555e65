import QtQuick
import Ploq.Design
import Ploq.Navigation
import Ploq.History

// One history row: the session's title, the selection and hover fill, and a
// three-dots menu with Rename, Export and Delete. The panel decides what the
// actions do; a click on the row opens the session.
Item {
    id: root

    // The title, in from the row's left edge, in line with the history heading.
    readonly property real textInset: 8.5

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
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.clicked()
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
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
        anchors.leftMargin: root.textInset
        anchors.rightMargin: Theme.spaceControl

        AppText {
            anchors.verticalCenter: row.verticalCenter
            width: row.width - menuButton.width
            text: root.titleMarkup
            textFormat: Text.StyledText
            // The layout never mirrors: titles start at the row's left edge
            // in every script.
            horizontalAlignment: Text.AlignLeft
            color: Theme.customLabelColor
            textStyle: AppText.Body
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        IconButton {
            id: menuButton

            // Made on the first click: rows are built while the list scrolls.
            property HistoryRowMenu menu: null

            objectName: "historyRowMenuButton"

            toolTipText: Tr.t("More")
            anchors.verticalCenter: row.verticalCenter
            width: 20
            height: 20
            iconName: "ellipsis-vertical"
            iconSize: 16
            enabled: !root.generating
            // Visibly unavailable while the session answers, not just deaf to clicks.
            iconColor: menuButton.enabled ? Theme.customLabelColor : Theme.tertiaryLabel
            opacity: hover.hovered || root.selected || (menuButton.menu && menuButton.menu.opened) ? 1 : 0
            background: null
            onClicked: {
                menuLoader.active = true
                if (menuButton.menu.opened)
                    menuButton.menu.close()
                else
                    menuButton.menu.openFor(menuButton)
            }

            Loader {
                id: menuLoader

                active: false
                sourceComponent: HistoryRowMenu {}
                onLoaded: menuButton.menu = menuLoader.item as HistoryRowMenu
            }
        }
    }

    // The menu lines up with its button's right edge and hands its choices
    // to the row.
    Binding {
        target: menuButton.menu
        property: "generating"
        value: root.generating
        when: menuButton.menu !== null
    }
    Connections {
        function onRenameChosen() {
            root.renameRequested()
        }
        function onExportChosen() {
            root.exportRequested()
        }
        function onDeleteChosen() {
            root.deleteRequested()
        }

        target: menuButton.menu
    }
}
