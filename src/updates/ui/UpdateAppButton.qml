import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Updates

// The toolbar's update button: the update manager's title, progress and
// action, in an outline of the brand colours.
Button {
    id: control

    objectName: "updateAppButton"
    readonly property bool failed: AppUpdateManager.stateKind === AppUpdateManager.Failed

    implicitHeight: Theme.controlHeight
    leftPadding: Theme.spaceGroup
    rightPadding: Theme.spaceGroup
    topPadding: Theme.spaceNone
    bottomPadding: Theme.spaceNone
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.description: AppUpdateManager.helpText
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    enabled: !AppUpdateManager.isBusy
    // The title follows the state, the progress and the language.
    text: {
        AppUpdateManager.stateKind
        AppUpdateManager.progress
        AppUpdateManager.isBusy
        return AppUpdateManager.actionTitle("Update App", Localizer.language)
    }
    onClicked: AppUpdateManager.performPrimaryAction()

    contentItem: Row {
        spacing: Theme.spaceInline
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSize
            height: Theme.iconSize
            name: control.failed ? "triangle-alert" : "circle-arrow-down"
            color: Theme.customLabelColor
        }
        AppText {
            objectName: "updateAppButtonTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            textStyle: AppText.Body
            weight: Font.Medium
        }
    }

    background: Rectangle {
        radius: Theme.radiusRow
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.systemCyan }
            GradientStop { position: 0.25; color: Theme.brandGradient1 }
            GradientStop { position: 0.5; color: Theme.brandGradient2 }
            GradientStop { position: 0.75; color: Theme.brandGradient3 }
            GradientStop { position: 1.0; color: Theme.brandGradient4 }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.borderWidth
            radius: Theme.radiusRow - Theme.borderWidth
            color: control.hovered && control.enabled ? Theme.controlBackground : Theme.customBackgroundColor
        }
        FocusRing {
            shown: control.visualFocus
            baseRadius: Theme.radiusRow
        }
    }

    HoverHandler {
        id: hover
        cursorShape: AppUpdateManager.isBusy ? Qt.ArrowCursor : Qt.PointingHandCursor
    }

    ToolTipDwell {
        id: dwell
        hovered: hover.hovered && AppUpdateManager.helpText !== "" ? "update" : ""
    }

    ChatToolTip {
        objectName: "updateAppButtonHelp"
        anchors.top: parent.bottom
        anchors.topMargin: Theme.spaceInline
        anchors.right: parent.right
        text: AppUpdateManager.helpText
        shown: dwell.visible === "update"
    }
}
