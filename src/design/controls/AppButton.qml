import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design

// The app's text button. `kind` picks the look: Primary (filled accent),
// Secondary (outlined), Destructive (filled red) or Plain (no frame). Hover,
// pressed, disabled and a keyboard focus ring come with every kind; Return
// and Enter press it like Space.
Button {
    id: control

    enum Kind { Secondary, Primary, Destructive, Plain }

    // Older form of `kind: AppButton.Primary`.
    property bool accent: false
    property int kind: control.accent ? AppButton.Primary : AppButton.Secondary
    // Where a screen's design gives its button another corner radius.
    property real cornerRadius: Theme.radiusControl
    // An icon of :/ploq/icons before the text (none when empty).
    property string iconName
    property real iconSize: Theme.iconSize

    readonly property bool filled: control.kind === AppButton.Primary || control.kind === AppButton.Destructive
    readonly property color fillColor: control.kind === AppButton.Destructive ? Theme.systemRed : Theme.olympicBlueColor

    font.family: Theme.fontMedium
    font.weight: Font.Medium
    font.pixelSize: Theme.typeBody
    padding: Theme.spaceControl
    horizontalPadding: Theme.spaceCard
    hoverEnabled: true
    // A click leaves the keyboard where it was; Tab still reaches the button.
    focusPolicy: Qt.TabFocus
    opacity: control.enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: control.text

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: ButtonContent {
        iconName: control.iconName
        iconSize: control.iconSize
        text: control.text
        font: control.font
        color: control.filled ? Theme.onAccentColor
                              : control.kind === AppButton.Plain && control.activeFocus ? Theme.customBlueColor
                                                                                        : Theme.customLabelColor
    }
    background: Rectangle {
        implicitHeight: Theme.controlHeight
        radius: control.cornerRadius
        color: control.filled ? (control.down ? Qt.darker(control.fillColor, 1.15)
                                              : control.hovered ? Qt.lighter(control.fillColor, 1.08) : control.fillColor)
                              : (control.down ? Theme.separator
                                              : control.hovered ? Theme.controlBackground : "transparent")
        border.width: control.kind === AppButton.Secondary ? Theme.borderWidth : 0
        border.color: Theme.separator

        FocusRing {
            shown: control.visualFocus
            baseRadius: control.cornerRadius
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
