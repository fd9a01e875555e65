import QtQuick
import Ploq.Design
import Ploq.Chat

// The chat pane's surface: the math-tutor surface while that mode is on;
// otherwise the conversation (or the empty state) under the floating input
// bar. The content keeps its last lines clear of the bar.
Item {
    id: view

    // The input bar's inset from the chat's sides.
    readonly property int inputBarInset: 19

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
        onActivated: {
            composerState.attach()
            view.focusEditor()
        }
    }

    readonly property bool mathTutorShown: !!view.navigation && view.navigation.isShownMathTutor

    // Built only while shown, so the chat's own bar is the only one around.
    Loader {
        id: mathTutorLoader
        objectName: "mathTutorSurface"
        anchors.fill: parent
        active: view.mathTutorShown
        sourceComponent: Component {
            MathTutorView {}
        }
    }
    Binding {
        target: mathTutorLoader.item
        property: "homeScreenVM"
        value: view.homeScreenVM
        when: mathTutorLoader.status === Loader.Ready
    }
    Binding {
        target: mathTutorLoader.item
        property: "composer"
        value: composerState
        when: mathTutorLoader.status === Loader.Ready
    }

    Item {
        id: chatSurface
        anchors.fill: parent
        visible: !view.mathTutorShown

        Loader {
            id: conversationLoader
            objectName: "conversationSurface"
            anchors.fill: parent
            active: chatActions.hasActiveConversation && !view.mathTutorShown
            sourceComponent: Component {
                ConversationList {}
            }
        }
        // The list's inputs and output; set here so the component itself
        // stays free of this file's ids.
        Binding {
            target: conversationLoader.item
            property: "homeScreenVM"
            value: view.homeScreenVM
            when: conversationLoader.status === Loader.Ready
        }
        Binding {
            target: conversationLoader.item
            property: "actions"
            value: chatActions
            when: conversationLoader.status === Loader.Ready
        }
        Binding {
            target: conversationLoader.item
            property: "pin"
            value: scrollPinObject
            when: conversationLoader.status === Loader.Ready
        }
        Binding {
            target: conversationLoader.item
            property: "inputBarHeight"
            value: view.inputBarHeight
            when: conversationLoader.status === Loader.Ready
        }

        EmptyStateView {
            anchors.fill: parent
            anchors.bottomMargin: view.inputBarHeight
            visible: !chatActions.hasActiveConversation && !view.mathTutorShown
            navigation: view.navigation
            greeting: typingGreeting
            interactive: composerState.isChatSurfaceFrontmost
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
                anchors.leftMargin: view.inputBarInset
                anchors.rightMargin: view.inputBarInset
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
