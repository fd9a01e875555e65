import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// One row of the settings popovers: optional icon, text, and a check mark on
// the chosen row, inside the shared hover highlight. The row takes the whole
// press, so nothing beneath its popover sees the click.
AbstractButton {
    id: root

    property string iconName
    // The label's own height, inside the highlight's padding.
    property real labelHeight: label.implicitHeight + 2 * root.labelPadding
    property real labelPadding: 0

    signal activated()

    readonly property int iconGap: 12
    readonly property int textGap: 8

    padding: Theme.spaceNone
    hoverEnabled: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.text
    Accessible.checked: root.checked

    onClicked: root.activated()
    Keys.onReturnPressed: root.activated()
    Keys.onEnterPressed: root.activated()

    implicitWidth: hoverBox.implicitWidth
    implicitHeight: hoverBox.implicitHeight
    contentItem: null
    background: null

    // A child rather than the contentItem: the label's parts are reached by id.
    HoverEffect {
        id: hoverBox
        anchors.fill: parent

        Item {
            width: parent.width
            implicitWidth: labelRow.implicitWidth + check.width + Theme.spaceGroup
            implicitHeight: root.labelHeight

            Row {
                id: labelRow
                anchors.verticalCenter: parent.verticalCenter
                x: root.iconName.length > 0 ? root.iconGap : root.labelPadding
                spacing: root.textGap
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.iconName.length > 0
                    width: Theme.iconSizeSmall
                    height: Theme.iconSizeSmall
                    name: root.iconName
                    color: Theme.customLabelColor
                }
                AppText {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.text
                    textStyle: AppText.Body
                    weight: Font.Medium
                }
            }
            Icon {
                id: check
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceControl
                visible: root.checked
                width: Theme.iconSizeSmall
                height: Theme.iconSizeSmall
                name: "check"
                color: Theme.customLabelColor
            }
            FocusRing {
                shown: root.visualFocus
                baseRadius: Theme.radiusRow
            }
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
