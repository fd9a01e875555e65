import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// The history search: magnifying glass, plain field with a placeholder and,
// while there is text, a clear button that keeps the field's focus.
Rectangle {
    id: root

    // The magnifier, in from the field's left edge.
    readonly property real leadingInset: 11.5
    // Room right of the text and the clear button.
    readonly property int trailingInset: 10

    // Between the magnifier and the text, as in the sidebar's rows.
    readonly property real iconSpacing: 10.6

    component SearchText: TextField {
        id: searchText

        // The typed text, handed on by the field itself.
        signal typed(string text)

        onTextEdited: searchText.typed(searchText.text)
        placeholderTextColor: Theme.placeholderText
        color: Theme.customLabelColor
        selectionColor: Theme.customBlueColor
        font.family: Theme.fontRegular
        font.pixelSize: Theme.typeSubhead
        leftPadding: Theme.spaceNone
        topPadding: Theme.spaceNone
        bottomPadding: Theme.spaceNone
        verticalAlignment: TextInput.AlignVCenter
        background: null
    }

    property string text
    property string placeholder
    readonly property TextField field: loader.item as TextField
    readonly property bool isFocused: root.field ? root.field.activeFocus : false

    signal edited(string text)

    function clear() {
        const hadFocus = root.isFocused
        root.edited("")
        // A new field drops the old one's selection and undo history.
        loader.active = false
        loader.active = true
        if (hadFocus)
            focusTimer.start()
    }

    implicitHeight: 32
    radius: Theme.radiusCard
    color: Theme.sidebarSurfaceColor

    // Gives the new field the focus on the next turn of the event loop.
    Timer {
        id: focusTimer

        interval: 0
        onTriggered: {
            if (root.field)
                root.field.forceActiveFocus()
        }
    }

    // The field is made by the loader; these keep it showing the text.
    Binding {
        target: root.field
        property: "text"
        value: root.text
        when: root.field !== null
    }
    Binding {
        target: root.field
        property: "placeholderText"
        value: root.placeholder
        when: root.field !== null
    }
    Binding {
        target: root.field
        property: "rightPadding"
        value: root.text.length > 0 ? 18 : 0
        when: root.field !== null
    }

    Row {
        id: content

        anchors.fill: parent
        anchors.leftMargin: root.leadingInset
        anchors.rightMargin: root.trailingInset
        spacing: root.iconSpacing

        Icon {
            anchors.verticalCenter: content.verticalCenter
            width: 12.21
            height: 12.33
            name: "search"
            color: Theme.secondaryLabel
        }
        Loader {
            id: loader

            anchors.verticalCenter: content.verticalCenter
            width: content.width - 12.21 - content.spacing - (clearButton.visible ? clearButton.width : 0)
            height: content.height
            sourceComponent: SearchText {
                objectName: "sidebarSearchText"
                onTyped: text => root.edited(text)
            }
        }
        Item {
            id: clearButton

            objectName: "sidebarSearchClearButton"
            visible: root.text.length > 0
            anchors.verticalCenter: content.verticalCenter
            width: 12
            height: 12

            Icon {
                width: clearButton.width
                height: clearButton.height
                name: "circle-x"
                color: Theme.secondaryLabel
            }
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                objectName: "sidebarSearchClear"
                onTapped: root.clear()
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
