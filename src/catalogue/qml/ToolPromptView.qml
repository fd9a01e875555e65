import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Catalogue

// The page of one catalogue tool: its icon and description, its suggested
// prompts as chips that fade in one after another, and a composer whose send
// goes to the chat. A chip fills the composer with its full prompt.
Rectangle {
    id: root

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
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.isShownPopOver

        Row {
            id: header
            x: 5 + 12
            width: parent.width - x
            spacing: 12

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
                radius: 18
                color: Theme.chatToolHoverBackColor
                Text {
                    id: descriptionText
                    x: 16
                    y: 12
                    width: parent.width - 32
                    text: Tr.t(root.page.description)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontRegular
                    font.pixelSize: 14
                    color: Theme.customLabelColor
                }
            }
        }

        Flickable {
            id: prompts
            objectName: "toolPromptList"
            anchors.top: header.bottom
            anchors.topMargin: 20
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: composer.top
            anchors.bottomMargin: 20
            clip: true
            contentHeight: chips.height
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: chips
                x: 60
                width: prompts.width - 60 - 20
                spacing: 10
                // Every time the list shows, the chips come in again.
                onVisibleChanged: if (visible) root.page.startReveal()
                Component.onCompleted: root.page.startReveal()

                Repeater {
                    model: root.page.prompts
                    delegate: Item {
                        id: chip
                        required property int index
                        required property string shortText
                        required property string longText
                        readonly property bool revealed: chip.index < root.page.revealedCount
                        readonly property bool hovered: root.page.hoveredPrompt === chip.shortText
                        property real rise: 10

                        objectName: "toolPromptChip_" + chip.index
                        width: chipBack.width
                        height: chipBack.height
                        opacity: 0

                        states: State {
                            name: "revealed"
                            when: chip.revealed
                            PropertyChanges { target: chip; opacity: 1; rise: 0 }
                        }
                        transitions: Transition {
                            to: "revealed"
                            SequentialAnimation {
                                PauseAnimation { duration: 100 * chip.index }
                                NumberAnimation {
                                    properties: "opacity,rise"
                                    duration: 400
                                    easing.type: Easing.OutQuad
                                }
                            }
                        }

                        Rectangle {
                            id: chipBack
                            y: chip.rise
                            width: Math.min(chipLabel.implicitWidth + 32, chips.width)
                            height: chipLabel.implicitHeight + 20
                            radius: 12
                            color: chip.hovered ? Theme.accentColor : Theme.chatToolHoverBackColor
                            Text {
                                id: chipLabel
                                x: 16
                                y: 10
                                width: parent.width - 32
                                text: Tr.t(chip.shortText)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.family: Theme.fontRegular
                                font.pixelSize: 14
                                color: chip.hovered ? "white" : Theme.customLabelColor
                            }
                        }
                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                            onHoveredChanged: root.page.hoveredPrompt = hovered ? chip.shortText : ""
                        }
                        TapHandler {
                            onTapped: root.page.choosePrompt(chip.index)
                        }
                    }
                }
            }
        }

        ToolPromptComposer {
            id: composer
            objectName: "toolPromptComposer"
            anchors.left: parent.left
            anchors.leftMargin: 19
            anchors.right: parent.right
            anchors.rightMargin: 19
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            composer: root.catalogue.composer
        }
    }
}
