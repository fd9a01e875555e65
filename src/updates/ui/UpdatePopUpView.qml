import QtQuick
import Ploq.Design
import Ploq.Updates

// The card that says a new version is available, or required: "Update Now"
// runs the update manager's action and shows its progress; "Not Now" hides
// the optional form.
Rectangle {
    id: card

    objectName: "updatePopUpView"
    readonly property bool required: AppUpdateManager.isUpdateRequired

    // The card's size, its bell disc and its title size are the pop-up's own.
    readonly property real bellDiscSide: 96
    readonly property real bellIconSide: 52
    readonly property real titleSize: 28
    readonly property real actionWidth: 350
    readonly property real actionHeight: 56

    width: 466
    height: 405

    // Moves the keyboard focus to the next (or previous) shown button.
    function focusNextAction(backwards: bool) {
        const reason = backwards ? Qt.BacktabFocusReason : Qt.TabFocusReason
        if (notNow.visible && (updateNow.activeFocus || (backwards && !notNow.activeFocus)))
            notNow.forceActiveFocus(reason)
        else
            updateNow.forceActiveFocus(reason)
    }
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.exploreToolBackColor }
        GradientStop { position: 0.55; color: Theme.customBackgroundColor }
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: Theme.spaceSection

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: card.bellDiscSide
            height: card.bellDiscSide
            radius: height / 2
            color: Theme.controlBackground
            Icon {
                anchors.centerIn: parent
                width: card.bellIconSide
                height: card.bellIconSide
                name: "bell-ring"
                color: Theme.customBlueColor
            }
        }
        Item { width: 1; height: Theme.spacePage }
        AppText {
            objectName: "updatePopUpTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.required ? Tr.t("Update Required") : Tr.t("New Update Available")
            textStyle: AppText.Title1
            font.pixelSize: card.titleSize
            minimumScale: 0.7
            elide: Text.ElideRight
            leftPadding: Theme.spaceGroup
            rightPadding: Theme.spaceGroup
            color: Theme.customBlueColor
            Accessible.role: Accessible.Heading
        }
        Item { width: 1; height: Theme.spaceTight }
        AppText {
            objectName: "updatePopUpMessage"
            width: parent.width
            leftPadding: Theme.spaceGroup
            rightPadding: Theme.spaceGroup
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: card.required ? Tr.t("This version is no longer supported.\nUpdate to keep using the app.")
                                : Tr.t("Update now to enjoy the latest\nfeatures and changes.")
            textStyle: AppText.Headline
            lineHeight: 1.15
        }
        Item { width: 1; height: Theme.spaceSection }
        PrimaryButton {
            id: updateNow
            objectName: "updateNowButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: card.actionWidth
            height: card.actionHeight
            cornerRadius: Theme.radiusPanel
            font.weight: Font.Bold
            font.pixelSize: Theme.typeHeadline
            enabled: !AppUpdateManager.isBusy
            text: {
                AppUpdateManager.stateKind
                AppUpdateManager.progress
                AppUpdateManager.isBusy
                return AppUpdateManager.actionTitle("Update Now", Localizer.language)
            }
            onClicked: AppUpdateManager.performPrimaryAction()
            KeyNavigation.tab: notNow.visible ? notNow : updateNow
            KeyNavigation.backtab: notNow.visible ? notNow : updateNow
        }
        Item { width: 1; height: Theme.spaceCard }
        AppButton {
            id: notNow
            objectName: "notNowButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !card.required
            kind: AppButton.Plain
            font.weight: Font.Bold
            font.pixelSize: Theme.typeHeadline
            text: Tr.t("Not Now")
            onClicked: AppUpdateManager.isPopupRequested = false
            KeyNavigation.tab: updateNow
            KeyNavigation.backtab: updateNow
        }
    }
}
