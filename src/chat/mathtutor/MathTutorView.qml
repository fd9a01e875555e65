import QtQuick
import Ploq.Design
import Ploq.Chat

// The math-tutor surface in place of the chat: the tutor's greeting, the
// twelve ready prompts (a tap puts the long prompt into the editor), and the
// tutor's own input bar, which sends through the chat's send road.
Item {
    id: root

    // The tutor's bar keeps the chat's input bar inset from the sides.
    readonly property int barInset: 19

    // The tutor's own measures: between the example prompts, and the input bar's corners.
    readonly property int promptSpacing: 10
    readonly property int barRadius: 18

    property HomeScreenViewModel homeScreenVM
    property ChatComposerState composer
    readonly property MathTutor tutor: tutorRules
    readonly property ChatInputBar inputBar: tutorBar

    objectName: "mathTutorView"

    Component.onCompleted: tutorRules.startReveal()
    onVisibleChanged: {
        if (root.visible)
            tutorRules.startReveal()
    }

    MathTutor {
        id: tutorRules
        homeScreenVM: root.homeScreenVM
        language: Localizer.language
    }

    ToolTipDwell { id: tutorDwell }

    Column {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: Theme.spaceNone

        Item {
            width: 1
            height: 18
        }

        // The tutor's greeting.
        Row {
            id: header
            objectName: "mathTutorHeader"
            spacing: Theme.spaceNone
            Item {
                width: 22
                height: 1
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                radius: width / 2
                color: Theme.customBackgroundColor
                border.width: 1
                border.color: Qt.alpha(Theme.customLabelColor, 0.12)
                Icon {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    name: "sparkles"
                    color: Theme.customLabelColor
                }
            }
            Item {
                width: 13
                height: 1
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(greetingText.implicitWidth + 32, top.width - 22 - 44 - 13 - 124)
                height: greetingText.implicitHeight + 32
                radius: Theme.radiusPanel
                color: Theme.chatToolHoverBackColor
                AppText {
                    id: greetingText
                    x: 16
                    y: 16
                    width: parent.width - 32
                    text: Tr.t("Ask any math question or topic you want to learn.")
                    wrapMode: Text.Wrap
                    textStyle: AppText.Headline
                    weight: Font.Normal
                    color: Theme.customLabelColor
                }
            }
        }

        Item {
            width: 1
            height: 15
        }
    }

    Flickable {
        id: scroller
        objectName: "mathTutorPromptList"
        anchors.top: top.bottom
        anchors.bottom: barFrame.top
        anchors.bottomMargin: Theme.spaceGroup
        x: 0
        width: 405
        contentHeight: promptColumn.height
        clip: true

        CompatibleScrollBounceBehavior {
            bounceBehaviorType: CompatibleScrollBounceBehavior.BasedOnSize
            axes: Qt.Vertical
        }

        Column {
            id: promptColumn
            width: scroller.width
            spacing: root.promptSpacing

            Repeater {
                model: tutorRules.prompts
                delegate: MathTutorRow {}
            }
        }
    }

    // The tutor's bar: no fill or glow of its own, a hairline outline.
    Item {
        id: barFrame
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: root.barInset
        anchors.rightMargin: root.barInset
        anchors.bottomMargin: Theme.spaceSection
        height: tutorBar.implicitHeight

        ChatInputBar {
            id: tutorBar
            objectName: "mathTutorInputBar"
            anchors.fill: parent
            radius: root.barRadius
            color: "transparent"
            homeScreenVM: root.homeScreenVM
            composer: root.composer
            dwell: tutorDwell
            webSearchDisabled: tutorRules.webSearchDisabled
            editorLocked: false
            showsDroppedImage: false
            removeClearsUploadState: false
        }

        ChatToolTip {
            objectName: "mathAttachToolTip"
            text: Tr.t(root.composer ? root.composer.attachmentToolTipText : "")
            shown: tutorDwell.visible === "attachment"
            x: 16
            y: tutorBar.height + 15 - height - 50
        }
        ChatToolTip {
            objectName: "mathWebSearchToolTip"
            text: Tr.t(root.composer ? root.composer.webSearchToolTipText : "")
            shown: tutorDwell.visible === "webSearch"
            x: 54
            y: tutorBar.height + 15 - height - 50
        }
    }
}
