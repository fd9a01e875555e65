import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Updates

// The card that says a new version is available, or required: "Update Now"
// runs the update manager's action and shows its progress; "Not Now" hides
// the optional form.
Rectangle {
    id: card

    objectName: "updatePopUpView"
    readonly property bool required: AppUpdateManager.isUpdateRequired

    width: 466
    height: 405
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.exploreToolBackColor }
        GradientStop { position: 0.55; color: Theme.customBackgroundColor }
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: 21
        spacing: 0

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            radius: 48
            color: Theme.controlBackground
            Icon {
                anchors.centerIn: parent
                width: 52
                height: 52
                name: "bell-ring"
                color: Theme.customBlueColor
            }
        }
        Item { width: 1; height: 28 }
        Text {
            objectName: "updatePopUpTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.required ? Tr.t("Update Required") : Tr.t("New Update Available")
            font.family: Theme.fontBold
            font.pixelSize: 28
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            leftPadding: 12
            rightPadding: 12
            color: Theme.customBlueColor
        }
        Item { width: 1; height: 5 }
        Text {
            objectName: "updatePopUpMessage"
            width: parent.width
            leftPadding: 12
            rightPadding: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: card.required ? Tr.t("This version is no longer supported.\nUpdate to keep using the app.")
                                : Tr.t("Update now to enjoy the latest\nfeatures and changes.")
            font.family: Theme.fontMedium
            font.pixelSize: Theme.typeHeadline
            lineHeight: 1.15
            color: Theme.customLabelColor
        }
        Item { width: 1; height: 20 }
        Button {
            id: updateNow
            objectName: "updateNowButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 350
            topPadding: 19
            bottomPadding: 19
            enabled: !AppUpdateManager.isBusy
            opacity: AppUpdateManager.isBusy ? 0.7 : 1.0
            text: {
                AppUpdateManager.stateKind
                AppUpdateManager.progress
                AppUpdateManager.isBusy
                return AppUpdateManager.actionTitle("Update Now", Localizer.language)
            }
            onClicked: AppUpdateManager.performPrimaryAction()
            contentItem: Text {
                text: updateNow.text
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontBold
                font.pixelSize: Theme.typeHeadline
                color: "white"
            }
            background: Rectangle {
                radius: Theme.radiusPanel
                color: updateNow.down ? Qt.darker(Theme.accentColor, 1.1) : Theme.accentColor
            }
            HoverHandler { cursorShape: AppUpdateManager.isBusy ? Qt.ArrowCursor : Qt.PointingHandCursor }
        }
        Item { width: 1; height: 16 }
        Button {
            id: notNow
            objectName: "notNowButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !card.required
            flat: true
            padding: 4
            text: Tr.t("Not Now")
            onClicked: AppUpdateManager.isPopupRequested = false
            contentItem: Text {
                text: notNow.text
                font.family: Theme.fontBold
                font.pixelSize: Theme.typeHeadline
                color: notNow.hovered ? Theme.secondaryLabel : Theme.placeholderText
            }
            background: Item {}
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
