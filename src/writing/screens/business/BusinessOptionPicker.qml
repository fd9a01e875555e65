pragma ComponentBehavior: Bound

import QtQuick
import Ploq.Design

// A header showing the current option (translated) that opens a small list
// of options below its chevron; a pick stores the untranslated option.
Rectangle {
    id: root

    // The option's text and the chevron, in from the header's sides.
    readonly property int contentInset: 19

    property string value
    property list<string> options
    property bool locked: false
    property real rowWidth: 100
    property real rowPadding: 8
    property alias popupOpen: popup.visible

    signal picked(string option)

    implicitHeight: 60
    radius: Theme.radiusCard
    color: Theme.underPageBackground

    AppText {
        anchors.left: parent.left
        anchors.leftMargin: root.contentInset
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        text: Tr.t(root.value)
        elide: Text.ElideRight
        textStyle: AppText.Callout
        weight: Font.Normal
        color: Theme.placeholderText
    }
    Icon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: root.contentInset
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
    // Below the chevron, centred on it; moved left at the window's right edge.
    PopoverSurface {
        id: popup

        objectName: root.objectName + "Popup"
        anchorItem: chevron
        align: Qt.AlignHCenter
        padding: Theme.spaceInline
        background: SurfaceBackground {
            radius: Theme.radiusRow
        }
        // A child rather than the contentItem: its rows are reached by id.
        Column {
            Repeater {
                model: root.options
                delegate: Rectangle {
                    id: row

                    required property string modelData

                    width: root.rowWidth + root.rowPadding
                    height: 30
                    radius: Theme.radiusSmall
                    color: rowHover.hovered ? Theme.chatToolHoverBackColor : "transparent"

                    AppText {
                        anchors.left: parent.left
                        anchors.leftMargin: root.rowPadding
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t(row.modelData)
                        elide: Text.ElideRight
                        textStyle: AppText.Callout
                        weight: Font.Normal
                        color: Theme.customLabelColor
                    }
                    HoverHandler {
                        id: rowHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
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
