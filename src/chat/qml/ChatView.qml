import QtQuick
import Ploq.Design
import Ploq.Chat

// The chat pane's surface: the math-tutor surface while that mode is on;
// otherwise the conversation (or the empty state) under the floating input
// bar. The content keeps its last lines clear of the bar.
Item {
    id: view

    property HomeScreenViewModel homeScreenVM
    property NavigationState navigation
    property bool networkConnected: true
    property bool isShowingImageResult: false

    readonly property ChatComposerState composer: composerState
    readonly property ConversationActions actions: chatActions
    readonly property ChatScrollPin scrollPin: scrollPinObject
    readonly property real inputBarHeight: barHolder.height
    readonly property ChatInputBar inputBar: inputBar
    // The empty state's typed line: it types once per life of this view.
    readonly property TypingGreeting greeting: typingGreeting

    signal sendRequested()
    signal exportAnswerRequested(string question, string answer, string fileName)

    function focusEditor(): void {
        inputBar.editor.focusEditor()
    }

    ChatComposerState {
        id: composerState
        homeScreenVM: view.homeScreenVM
        navigation: view.navigation
        isShowingImageResult: view.isShowingImageResult
        onSendRequested: view.sendRequested()
    }

    ConversationActions {
        id: chatActions
        homeScreenVM: view.homeScreenVM
        networkConnected: view.networkConnected
        onSendRequested: view.sendRequested()
        onInternetLostAlertRequested: {
            if (view.navigation)
                view.navigation.internetLostAlert = true
        }
    }

    ChatScrollPin { id: scrollPinObject }

    TypingGreeting { id: typingGreeting }

    ToolTipDwell { id: barDwell }

    Shortcut {
        sequence: "Ctrl+U"
        enabled: composerState.isChatSurfaceFrontmost && !composerState.attachDisabled
        onActivated: composerState.attach()
    }

    readonly property bool mathTutorShown: !!view.navigation && view.navigation.isShownMathTutor

    Loader {
        objectName: "mathTutorSurface"
        anchors.fill: parent
        active: view.mathTutorShown
        sourceComponent: MathTutorView {
            homeScreenVM: view.homeScreenVM
            composer: composerState
        }
    }

    Item {
        id: chatSurface
        anchors.fill: parent
        visible: !view.mathTutorShown

        Loader {
            objectName: "conversationSurface"
            anchors.fill: parent
            active: chatActions.hasActiveConversation && !view.mathTutorShown
            sourceComponent: ConversationList {
                homeScreenVM: view.homeScreenVM
                actions: chatActions
                pin: scrollPinObject
                inputBarHeight: view.inputBarHeight
                onExportAnswerRequested: (q, a, name) => view.exportAnswerRequested(q, a, name)
            }
        }

        Loader {
            objectName: "emptyStateSurface"
            anchors.fill: parent
            anchors.bottomMargin: view.inputBarHeight
            active: !chatActions.hasActiveConversation && !view.mathTutorShown
            sourceComponent: EmptyStateView {
                navigation: view.navigation
                greeting: typingGreeting
                interactive: composerState.isChatSurfaceFrontmost
            }
        }

        Rectangle {
            id: barHolder
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: inputBar.implicitHeight + 20
            color: Theme.customBackgroundColor

            ChatInputBar {
                id: inputBar
                objectName: "chatInputBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 19
                anchors.rightMargin: 19
                homeScreenVM: view.homeScreenVM
                composer: composerState
                dwell: barDwell

                ChatToolTip {
                    objectName: "attachToolTip"
                    text: Tr.t(composerState.attachmentToolTipText)
                    shown: barDwell.visible === "attachment"
                    x: 16
                    y: inputBar.height + 15 - height - 50
                }
                ChatToolTip {
                    objectName: "webSearchToolTip"
                    text: Tr.t(composerState.webSearchToolTipText)
                    shown: barDwell.visible === "webSearch"
                    x: 54
                    y: inputBar.height + 15 - height - 50
                }
            }
        }
    }
}
