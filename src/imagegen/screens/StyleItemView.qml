import QtQuick
import Ploq.Design
import Ploq.Imagegen

// One art style: its picture with a ring when chosen, and its name.
Item {
    id: root

    readonly property real cornerRadius12: 12
    readonly property real textSize12: 12

    property string styleName
    property url picture
    property bool isSelected: false
    property real cellSide: 80

    signal tapped()

    implicitWidth: root.cellSide
    implicitHeight: frame.height + 6.5 + caption.height
    opacity: root.enabled ? 1 : 0.6

    Item {
        id: frame
        width: root.cellSide
        height: root.cellSide

        GeneratedImageItem {
            anchors.fill: parent
            source: root.picture
            crop: true
            radius: root.cornerRadius12
        }
        Rectangle {
            anchors.fill: parent
            radius: root.cornerRadius12
            color: "transparent"
            border.width: root.isSelected ? 3.5 : 1
            border.color: root.isSelected ? Theme.accentColor : Theme.separator
        }
    }
    Text {
        id: caption
        anchors.top: frame.bottom
        anchors.topMargin: 6.5
        width: root.cellSide
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t(root.styleName)
        textFormat: Text.PlainText
        font.family: Theme.fontRegular
        font.pixelSize: root.textSize12
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        elide: Text.ElideRight
        maximumLineCount: 1
        color: root.isSelected ? Theme.accentColor : Theme.customLabelColor
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
