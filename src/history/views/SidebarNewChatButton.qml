import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// The accent New Chat button with its Ctrl+N shortcut and shortcut badge.
Button {
    id: control

    signal triggered()

    implicitHeight: 36
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onClicked: control.triggered()

    Shortcut {
        sequence: "Ctrl+N"
        context: Qt.WindowShortcut
        onActivated: control.triggered()
    }

    contentItem: Row {
        id: content

        spacing: 0

        Item {
            id: plusBox

            width: 14.5 + 9
            height: content.height

            Icon {
                x: 14.5
                anchors.verticalCenter: plusBox.verticalCenter
                width: 11
                height: 11
                name: "plus"
                color: "white"
            }
        }
        Text {
            id: label

            leftPadding: 13.65
            width: control.width - 23.5 - badge.width - 10.25 - 8
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: "white"
            font.family: Theme.fontRegular
            font.pixelSize: 16
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item {
            width: 8
            height: 1
        }
        Rectangle {
            id: badge

            anchors.verticalCenter: content.verticalCenter
            width: badgeRow.implicitWidth + 2 * 4.25
            height: 19.5
            radius: 5.75
            color: Theme.customBlueColor
            border.width: 0.8
            border.color: Qt.rgba(1, 1, 1, 0.9)

            Row {
                id: badgeRow

                anchors.centerIn: parent
                spacing: 4.36

                Text {
                    anchors.verticalCenter: badgeRow.verticalCenter
                    // The desktop's name for the shortcut's modifier.
                    text: "Ctrl+N"
                    color: "white"
                    font.family: Theme.fontRegular
                    font.pixelSize: 12
                }
            }
        }
    }
    background: Rectangle {
        radius: 12
        color: control.down ? Qt.darker(Theme.olympicBlueColor, 1.15) : Theme.olympicBlueColor
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.customBlueColor
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
