pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ploq.Design

// A header showing the current option (translated) that opens a small list
// of options below its chevron; a pick stores the untranslated option.
Rectangle {
    id: root

    property string value
    property list<string> options
    property bool locked: false
    property real rowWidth: 100
    property real rowPadding: 8
    property alias popupOpen: popup.visible

    signal picked(string option)

    implicitHeight: 60
    radius: 12
    color: Theme.underPageBackground

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 19
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        text: Tr.t(root.value)
        elide: Text.ElideRight
        font.family: Theme.fontRegular
        font.pixelSize: 15
        color: Theme.placeholderText
    }
    Icon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 19
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        name: "chevrons-up-down"
        color: Theme.customLabelColor
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            // A run in progress keeps the list as it is.
            if (root.locked)
                return;
            if (popup.visible)
                popup.close();
            else
                popup.open();
        }
    }
    Popup {
        id: popup

        objectName: root.objectName + "Popup"
        x: chevron.x + chevron.width / 2 - width / 2
        y: chevron.y + chevron.height + 6
        padding: 6
        background: Rectangle {
            radius: 10
            color: Theme.customBackgroundColor
            border.width: 1
            border.color: Theme.separator
        }
        Column {
            Repeater {
                model: root.options
                delegate: Rectangle {
                    id: row

                    required property string modelData

                    width: root.rowWidth + root.rowPadding
                    height: 30
                    radius: 6
                    color: rowHover.hovered ? Theme.chatToolHoverBackColor : "transparent"

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: root.rowPadding
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t(row.modelData)
                        elide: Text.ElideRight
                        font.family: Theme.fontRegular
                        font.pixelSize: 15
                        color: Theme.customLabelColor
                    }
                    HoverHandler {
                        id: rowHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        onTapped: {
                            root.picked(row.modelData);
                            popup.close();
                        }
                    }
                }
            }
        }
    }
}
