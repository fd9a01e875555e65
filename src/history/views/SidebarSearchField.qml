import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.History

// The history search: magnifying glass, plain field with a placeholder and,
// while there is text, a clear button that keeps the field's focus.
Rectangle {
    id: root

    property string text
    property string placeholder
    readonly property bool isFocused: loader.item ? loader.item.activeFocus : false

    signal edited(string text)

    function clear() {
        const hadFocus = root.isFocused
        root.edited("")
        // A new field drops the old one's selection and undo history.
        loader.active = false
        loader.active = true
        if (hadFocus)
            Qt.callLater(() => loader.item.forceActiveFocus())
    }

    implicitHeight: 32
    radius: 12
    color: Theme.sidebarSurfaceColor

    Row {
        anchors.fill: parent
        anchors.leftMargin: 11.5
        anchors.rightMargin: 10
        spacing: 10.6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 12.21
            height: 12.33
            name: "search"
            color: Theme.secondaryLabel
        }
        Loader {
            id: loader

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 12.21 - parent.spacing - (clearButton.visible ? clearButton.width : 0)
            height: parent.height
            sourceComponent: TextField {
                objectName: "sidebarSearchText"
                text: root.text
                placeholderText: root.placeholder
                placeholderTextColor: Theme.placeholderText
                color: Theme.customLabelColor
                selectionColor: Theme.customBlueColor
                font.family: Theme.fontRegular
                font.pixelSize: 13
                leftPadding: 0
                topPadding: 0
                bottomPadding: 0
                rightPadding: root.text.length > 0 ? 18 : 0
                verticalAlignment: TextInput.AlignVCenter
                background: null
                onTextEdited: root.edited(text)
            }
        }
        Item {
            id: clearButton

            visible: root.text.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12

            Icon {
                anchors.fill: parent
                name: "circle-x"
                color: Theme.secondaryLabel
            }
            TapHandler {
                objectName: "sidebarSearchClear"
                onTapped: root.clear()
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
