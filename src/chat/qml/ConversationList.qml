pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Ploq.Chat
import Ploq.Design

// The scrolling column of turns. Follows the bottom while pinned; the user's
// own scrolling (wheel, drag, keys, scroll bar) decides the pin.
ListView {
    id: list

    property HomeScreenViewModel homeScreenVM
    property ConversationActions actions
    property ChatScrollPin pin
    property real inputBarHeight: 0


    // Scrolls to the bottom anchor and keeps the pin set.
    function pinToBottom(): void {
        if (list.pin)
            list.pin.pinToBottom()
    }

    // The bottom anchor in view, below the inset that keeps the last turn
    // clear of the input bar.
    function scrollToBottom(): void {
        scroller.toEnd()
    }

    function userScroll(dy: real): void {
        reader.beginUserScroll()
        scroller.scrollBy(dy)
        reader.endUserScroll()
    }

    objectName: "conversationList"
    clip: true
    focus: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 1200
    // No current row: the view would keep it made wherever it is, and its
    // (invisible) highlight would follow it, resizing at a few hundred points
    // a second to the height of a long answer, a frame drawn each time.
    currentIndex: -1
    highlightFollowsCurrentItem: false
    // The 24-point bottom anchor under the last turn, then the inset that
    // keeps it clear of the input bar. (A footer item cannot be made from a
    // bound component, so the anchor is margin too.)
    bottomMargin: 24 + Math.max(150, list.inputBarHeight)
    model: list.homeScreenVM ? list.homeScreenVM.queryAnswer : null

    ScrollBar.vertical: ScrollBar {
        objectName: "conversationScrollBar"
        policy: ScrollBar.AsNeeded
        onPressedChanged: pressed ? reader.beginUserScroll() : reader.endUserScroll()
    }

    Keys.onPressed: event => {
        const page = list.height * 0.9
        switch (event.key) {
        case Qt.Key_PageUp: list.userScroll(-page); break
        case Qt.Key_PageDown: list.userScroll(page); break
        case Qt.Key_Up: list.userScroll(-40); break
        case Qt.Key_Down: list.userScroll(40); break
        case Qt.Key_Home: reader.beginUserScroll(); scroller.toStart(); reader.endUserScroll(); break
        case Qt.Key_End: reader.beginUserScroll(); scroller.toEnd(); reader.endUserScroll(); break
        default: return
        }
        event.accepted = true
    }

    ScrollActivityReader {
        id: reader
        flickable: list
        pin: list.pin
    }

    // Ends, pages and the wheel by where the rows really are.
    ConversationScroller {
        id: scroller
        view: list
        reader: reader
    }

    Connections {
        target: list.pin
        function onScrollToBottomRequested(): void {
            list.scrollToBottom()
        }
    }

    // Rows change height after layout (a growing answer, math typeset later):
    // a pinned list keeps its bottom in view.
    onContentHeightChanged: {
        if (list.pin && list.pin.isPinnedToBottom && !reader.isUserScrolling)
            list.pin.contentGrew()
    }
    onHeightChanged: {
        if (list.pin && list.pin.isPinnedToBottom && !reader.isUserScrolling)
            list.pin.contentGrew()
    }
    // The input bar grew (an attachment, more lines): the last action bar
    // stays clear of it.
    onBottomMarginChanged: {
        if (list.pin && list.pin.isPinnedToBottom && !reader.isUserScrolling)
            list.pin.contentGrew()
    }

    Connections {
        target: list.actions
        function onLastMessageIDChanged(): void {
            list.pinToBottom()
        }
    }
    Connections {
        target: list.homeScreenVM
        function onIsGeneratingResponseChanged(): void {
            if (list.homeScreenVM.isGeneratingResponse || (list.pin && list.pin.isPinnedToBottom))
                list.pinToBottom()
        }
        function onCurrentChatSessionChanged(): void {
            list.pinToBottom()
        }
    }
    Connections {
        target: list.model
        function onDataChanged(): void {
            if (list.pin && !reader.isUserScrolling)
                list.pin.contentGrew()
        }
    }

    // The list's appearance pins; its pin may be handed over after creation.
    onPinChanged: list.pinToBottom()
    Component.onCompleted: list.pinToBottom()

    delegate: Column {
        id: turn

        required property int index
        required property string rowId
        required property string question
        required property bool hasResponse
        required property bool isCutOff
        required property string imageName
        required property string imageBase64
        required property string pdfFileName
        required property string pdfBase64
        required property string plantImageBase64
        required property string plantImageName

        readonly property bool hasAttachment: turn.imageBase64.length > 0 || turn.pdfBase64.length > 0
                                              || turn.plantImageBase64.length > 0

        width: ListView.view.width - 15
        spacing: Theme.spaceNone

        Item { width: 1; height: 30 }

        Item {
            visible: turn.hasAttachment
            width: turn.width
            height: visible ? strip.implicitHeight + 12 + 15 : 0
            MessageAttachments {
                id: strip
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceInline
                y: 12
                rowId: turn.rowId
                imageBase64: turn.imageBase64
                imageName: turn.imageName
                pdfBase64: turn.pdfBase64
                pdfFileName: turn.pdfFileName
                plantImageBase64: turn.plantImageBase64
                plantImageName: turn.plantImageName
            }
        }

        UserQueryRowView {
            objectName: "userQueryRow"
            width: turn.width
            actions: list.actions
            question: turn.question
            onSendEdited: prompt => list.actions.editAndResend(turn.rowId, prompt)
        }

        Item { width: 1; height: 6 + 30 }

        ResponseQueryRowView {
            objectName: "responseRow"
            x: 10
            width: turn.width - 10
            homeScreenVM: list.homeScreenVM
            actions: list.actions
            rowId: turn.rowId
            question: turn.question
            hasResponse: turn.hasResponse
            isCutOff: turn.isCutOff
            rowIndex: turn.index
            showRegenerate: turn.index === list.count - 1
        }
    }
}
