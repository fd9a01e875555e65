import QtQuick
import Ploq.Design
import Ploq.Imagegen

// One art style: its picture with a ring when chosen, and its name.
Item {
    id: root

    property string styleName
    property url picture
    property bool isSelected: false
    property real cellSide: 80
    // The chosen style's ring is this screen's own width.
    readonly property real selectedRingWidth: 3.5
    readonly property real captionGap: 6.5

    signal tapped()

    implicitWidth: root.cellSide
    implicitHeight: frame.height + root.captionGap + caption.height
    opacity: root.enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.RadioButton
    Accessible.name: caption.text
    Accessible.checkable: true
    Accessible.checked: root.isSelected

    Item {
        id: frame
        width: root.cellSide
        height: root.cellSide

        GeneratedImageItem {
            anchors.fill: parent
            source: root.picture
            crop: true
            radius: Theme.radiusCard
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusCard
            color: "transparent"
            border.width: root.isSelected ? root.selectedRingWidth : Theme.borderWidth
            border.color: root.isSelected ? Theme.accentColor : Theme.separator
        }
    }
    // Long names (Japanese, German) shrink to fit before they elide; the
    // caption may use half the gap to the next cell on either side.
    AppText {
        id: caption
        anchors.top: frame.bottom
        anchors.topMargin: root.captionGap
        x: -Theme.spaceInline
        width: root.cellSide + 2 * Theme.spaceInline
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t(root.styleName)
        textFormat: Text.PlainText
        textStyle: AppText.Footnote
        minimumScale: 0.75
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
