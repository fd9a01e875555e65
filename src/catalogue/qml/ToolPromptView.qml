import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Catalogue

// The page of one catalogue tool: its icon and description, its suggested
// prompts as chips that fade in one after another, and a composer whose send
// goes to the chat. A chip fills the composer with its full prompt.
Rectangle {
    id: root

    // The composer keeps the chat's input bar inset from the sides.
    readonly property int composerInset: 19

    required property ToolCatalogueViewModel catalogue
    readonly property ToolPageState page: root.catalogue.toolPage
    property bool isShownPopOver: false
    property Component settingsGear
    property Component settingsPanel

    objectName: "toolPromptScreen"
    color: Theme.customBackgroundColor

    Shortcut {
        sequence: "Ctrl+U"
        enabled: root.visible && !root.isShownPopOver && !root.catalogue.composer.attachDisabled
        onActivated: root.catalogue.composer.attach()
    }

    CatalogueToolBar {
        id: toolBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.isShownPopOver
        showsBack: true
        title: Tr.t(root.page.name)
        settingsGear: root.settingsGear
        onBackRequested: root.page.back()
    }
    Loader {
        anchors.fill: parent
        active: root.isShownPopOver
        sourceComponent: root.settingsPanel
    }

    Item {
        id: content
        anchors.top: toolBar.bottom
        anchors.topMargin: Theme.spaceSection
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.isShownPopOver

        Row {
            id: header
            x: 5 + 12
            width: parent.width - x
            spacing: Theme.spaceGroup

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                name: root.page.icon
                color: Theme.customLabelColor
            }
            Rectangle {
                width: header.width - 28 - 12 - 135
                height: descriptionText.implicitHeight + 2 * 12
                radius: Theme.radiusPanel
                color: Theme.chatToolHoverBackColor
                AppText {
                    id: descriptionText
                    textStyle: AppText.Body
                    x: 16
                    y: 12
                    width: parent.width - 32
                    text: Tr.t(root.page.description)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
            }
        }

        Flickable {
            id: prompts
            objectName: "toolPromptList"
            anchors.top: header.bottom
            anchors.topMargin: Theme.spaceSection
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: composer.top
            anchors.bottomMargin: Theme.spaceSection
            clip: true
            contentHeight: chips.height
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: chips
                x: 60
                width: prompts.width - 60 - 20
                spacing: Theme.spaceControl
                // Every time the list shows, the chips come in again.
                onVisibleChanged: if (visible) root.page.startReveal()
                Component.onCompleted: root.page.startReveal()

                Repeater {
                    model: root.page.prompts
                    onItemAdded: (index, item) => (item as PromptChip).page = root.page
                    delegate: PromptChip {}
                }
            }
        }

        ToolPromptComposer {
            id: composer
            objectName: "toolPromptComposer"
            anchors.left: parent.left
            anchors.leftMargin: root.composerInset
            anchors.right: parent.right
            anchors.rightMargin: root.composerInset
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spaceSection
            composer: root.catalogue.composer
        }
    }
}
