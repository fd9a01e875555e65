import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// A one-line text field: outlined, the accent outline while it has focus. Its
// placeholder is also its accessible name unless one is given.
TextField {
    id: control

    implicitHeight: Theme.controlHeight
    leftPadding: Theme.spaceGroup
    rightPadding: Theme.spaceGroup
    font.family: Theme.fontRegular
    font.pixelSize: Theme.typeBody
    color: Theme.customLabelColor
    placeholderTextColor: Theme.placeholderText
    selectionColor: Theme.textSelectionColor
    selectedTextColor: Theme.customLabelColor
    verticalAlignment: TextInput.AlignVCenter
    opacity: control.enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.EditableText
    Accessible.name: control.placeholderText

    background: Rectangle {
        radius: Theme.radiusControl
        color: Theme.controlBackground
        border.width: control.activeFocus ? Theme.focusRingWidth : Theme.borderWidth
        border.color: control.activeFocus ? Theme.customBlueColor : Theme.separator
    }
}
