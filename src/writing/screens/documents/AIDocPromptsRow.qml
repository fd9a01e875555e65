pragma ComponentBehavior: Bound

import QtQuick
import Ploq.Design
import Ploq.Writing

// The prompt catalogue: category chips over a list of sections, each a
// two-row strip of prompt cards. Chips and list follow each other.
Item {
    id: root

    // Between the prompt sections.
    readonly property int sectionSpacing: 22
    // The screen's prompt editor lies over the list's end: the last section scrolls clear of it.
    readonly property int editorClearance: 170

    required property DocPromptCatalogModel prompts
    property string selectedPrompt

    signal promptChosen(string prompt)

    // Section tops relative to the list's top edge, for the tracker.
    function reportPositions() {
        const tops = [];
        for (let i = 0; i < sections.count; ++i) {
            const section = sections.itemAt(i);
            tops.push(section ? section.y - list.contentY : NaN);
        }
        tracker.updateSelection(tops);
    }

    DocCategoryTracker {
        id: tracker
        catalog: root.prompts
        onScrollToSection: index => {
            const section = sections.itemAt(index);
            if (!section)
                return;
            const bottom = Math.max(0, list.contentHeight - list.height + list.bottomMargin);
            listGlide.to = Math.max(-list.topMargin, Math.min(section.y, bottom));
            listGlide.restart();
        }
    }

    AIDocCategoryBar {
        id: bar
        objectName: "categoryBar"
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceGroup
        anchors.left: parent.left
        anchors.right: parent.right
        model: root.prompts
        selectedIndex: tracker.selectedIndex
        onChipSelected: index => tracker.selectByChip(index)
    }
    Rectangle {
        id: divider
        anchors.top: bar.bottom
        anchors.topMargin: Theme.spaceGroup
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Theme.separator
    }
    Flickable {
        id: list
        objectName: "promptList"
        anchors.top: divider.bottom
        anchors.topMargin: Theme.spaceGroup
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        topMargin: Theme.spaceGroup
        bottomMargin: root.editorClearance
        contentHeight: sectionsColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: root.reportPositions()

        NumberAnimation {
            id: listGlide
            target: list
            property: "contentY"
            duration: 300
            easing.type: Easing.InOutQuad
        }

        Column {
            id: sectionsColumn
            x: 16
            width: list.width - 32
            spacing: root.sectionSpacing
            onHeightChanged: root.reportPositions()

            Repeater {
                id: sections
                model: root.prompts
                delegate: Column {
                    id: section

                    required property int index
                    required property string heading
                    // A list of docPromptItem; typed lists of value types do not convert from the role here.
                    required property var prompts
                    readonly property string icon: DocHeadingText.emojiPrefix(section.heading)

                    objectName: "promptSection" + section.index
                    width: sectionsColumn.width
                    spacing: Theme.spaceGroup

                    Row {
                        spacing: Theme.spaceControl
                        DocEmojiText {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: section.icon.length > 0
                            text: section.icon
                            font.pixelSize: Theme.typeHeadline
                        }
                        AppText {
                            width: sectionsColumn.width - 40
                            text: DocHeadingText.strippedOfLeadingEmoji(Tr.t(section.heading))
                            wrapMode: Text.Wrap
                            textStyle: AppText.Headline
                            weight: Font.Bold
                            color: Theme.customLabelColor
                        }
                    }
                    // The strip runs on to the list's edge, so a card it cuts
                    // is cut by the edge, not short of it; scrolled to its end
                    // the last card keeps the list's side margin.
                    Flickable {
                        width: section.width + sectionsColumn.x
                        height: strip.height + 7 + 4
                        contentWidth: strip.width
                        rightMargin: sectionsColumn.x
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true

                        Column {
                            id: strip
                            y: 7
                            spacing: Theme.spaceGroup
                            Repeater {
                                // First row: prompts 1, 3, 5...; second row: 2, 4...
                                model: section.prompts.length > 1 ? 2 : 1
                                delegate: Row {
                                    id: stripRow
                                    required property int index
                                    spacing: Theme.spaceGroup
                                    Repeater {
                                        model: section.prompts.filter((item, i) => i % 2 === stripRow.index)
                                        delegate: PromptCardView {
                                            required property int index
                                            required property docPromptItem modelData
                                            objectName: "promptCard_" + section.index + "_" + (index * 2 + stripRow.index)
                                            title: modelData.shortText
                                            isSelected: Tr.t(modelData.longText) === root.selectedPrompt
                                            onClicked: root.promptChosen(Tr.t(modelData.longText))
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
