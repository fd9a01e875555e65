pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ploq.Design
import Ploq.Shell

// The settings panel, shown by a screen in place of its content: appearance,
// language, launch at login, help mail and the legal links.
Rectangle {
    id: root

    // Launch at login: the manager's state, and the user's flip.
    property bool launchAtLoginEnabled: false
    property url privacyPolicyURL
    property url termsOfServiceURL
    property url productPageURL

    signal backRequested()
    signal launchAtLoginToggled(bool on)
    signal helpRequested()
    property bool shareCopied: false

    color: Theme.customBackgroundColor

    SettingsPanelState { id: panelState }
    PopoverToggle { id: themeToggle }
    PopoverToggle { id: languageToggle }

    component Heading: Text {
        leftPadding: 24
        color: Theme.customLabelColor
        font.family: Theme.fontBold
        font.pixelSize: 20
        font.weight: Font.Bold
    }

    component Card: Item {
        id: card
        default property alias content: inner.data
        property real verticalPadding: 20
        readonly property bool hovered: cardHover.hovered
        property bool tilts: true
        signal clicked()

        implicitHeight: (inner.children.length > 0 ? inner.children[0].implicitHeight : 0) + 2 * verticalPadding
        scale: hovered ? 1.02 : 1
        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        transform: Rotation {
            origin.x: card.width / 2
            origin.y: card.height / 2
            axis { x: -1; y: 0; z: 0 }
            angle: card.tilts && card.hovered ? 2 : 0
            Behavior on angle { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "transparent"
            border.width: 1
            border.color: Theme.separator
        }
        HoverHandler { id: cardHover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: card.clicked() }
        Item {
            id: inner
            x: 13
            y: card.verticalPadding
            width: card.width - 26
            height: card.height - 2 * card.verticalPadding
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Toolbar: back and title.
        Row {
            Layout.leftMargin: 16
            Layout.preferredHeight: 52
            spacing: 12
            IconButton {
                objectName: "settingsBack"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "arrow-left"
                onClicked: root.backRequested()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                verticalAlignment: Text.AlignVCenter
                text: Tr.t("Setting")
                color: Theme.customLabelColor
                font.family: Theme.fontMedium
                font.pixelSize: 16
                font.weight: Font.Medium
            }
        }

        Item { Layout.preferredHeight: 18 }
        Heading { text: Tr.t("App Appearance") }
        Item { Layout.preferredHeight: 14 }

        RowLayout {
            // Rows keep their own height; the filler below takes the rest.
            Layout.fillHeight: false
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.fillWidth: true
            spacing: 15

            Card {
                id: themeCard
                objectName: "themeCard"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                verticalPadding: 20
                onClicked: themeToggle.click()
                RowLayout {
                    width: parent.width
                    spacing: 0
                    Rectangle {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 34
                        radius: 10
                        color: Theme.underPageBackground
                        Icon {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            color: Theme.customLabelColor
                            name: AppThemeManager.currentTheme === "Light" ? "sun"
                                : AppThemeManager.currentTheme === "Dark" ? "moon" : "monitor"
                        }
                    }
                    Item { Layout.preferredWidth: 17 }
                    Text {
                        Layout.fillWidth: true
                        text: Tr.t("Theme")
                        elide: Text.ElideRight
                        // Beside its icon also in right-to-left languages.
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.customLabelColor
                        font.family: Theme.fontMedium
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                    Icon {
                        id: themeChevron
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        name: "chevron-right"
                        color: Theme.customLabelColor
                    }
                }
            }

            Card {
                id: languageCard
                objectName: "languageCard"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                verticalPadding: 18
                onClicked: languageToggle.click()
                RowLayout {
                    width: parent.width
                    spacing: 0
                    Item {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 38
                        Icon {
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            name: "languages"
                            color: Theme.customLabelColor
                        }
                    }
                    Item { Layout.preferredWidth: 18 }
                    Text {
                        Layout.fillWidth: true
                        text: Tr.t("Languages")
                        elide: Text.ElideRight
                        // Beside its icon also in right-to-left languages.
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.customLabelColor
                        font.family: Theme.fontMedium
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                    Icon {
                        id: languageChevron
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        name: "chevron-right"
                        color: Theme.customLabelColor
                    }
                }
            }
        }

        Item { Layout.preferredHeight: 19 }
        Heading { text: Tr.t("General") }
        Item { Layout.preferredHeight: 14 }

        RowLayout {
            // Rows keep their own height; the filler below takes the rest.
            Layout.fillHeight: false
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.fillWidth: true
            spacing: 16

            Card {
                objectName: "launchAtLoginCard"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                verticalPadding: 14
                tilts: false
                RowLayout {
                    width: parent.width
                    spacing: 0
                    Icon {
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                        name: "log-in"
                        color: Theme.customLabelColor
                    }
                    Item { Layout.preferredWidth: 18 }
                    Text {
                        Layout.fillWidth: true
                        text: Tr.t("Launch at Login")
                        elide: Text.ElideRight
                        // Beside its icon also in right-to-left languages.
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.customLabelColor
                        font.family: Theme.fontMedium
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                    Switch {
                        id: loginSwitch
                        objectName: "launchAtLoginSwitch"
                        checked: root.launchAtLoginEnabled
                        onToggled: {
                            root.launchAtLoginToggled(checked)
                            // Show what the manager now reports, also after a failed write.
                            checked = Qt.binding(() => root.launchAtLoginEnabled)
                        }
                    }
                }
            }

            SettingRowView {
                objectName: "helpRow"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 100
                iconName: "life-buoy"
                title: Tr.t("Help & Support")
                onActivated: root.helpRequested()
            }
        }

        Item { Layout.preferredHeight: 14 }

        RowLayout {
            // Rows keep their own height; the filler below takes the rest.
            Layout.fillHeight: false
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.fillWidth: true
            spacing: 16

            SettingRowView {
                objectName: "privacyRow"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                iconName: "shield-check"
                title: Tr.t("Privacy Policy")
                onActivated: Qt.openUrlExternally(root.privacyPolicyURL)
            }
            SettingRowView {
                objectName: "termsRow"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                iconName: "file-text"
                title: Tr.t("Terms & Conditions")
                onActivated: Qt.openUrlExternally(root.termsOfServiceURL)
            }
            SettingRowView {
                objectName: "shareRow"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                iconName: "share-2"
                title: root.shareCopied ? Tr.t("Copied") : Tr.t("Share with Friends")
                onActivated: {
                    panelState.copyToClipboard(String(root.productPageURL))
                    root.shareCopied = true
                    shareFeedback.restart()
                }
                Timer {
                    id: shareFeedback
                    interval: 1500
                    onTriggered: root.shareCopied = false
                }
            }
            Item { Layout.preferredWidth: 7 }
        }

        Item { Layout.fillHeight: true }
    }

    // Theme list, beside the theme card's chevron.
    Popup {
        id: themePopover
        objectName: "themePopover"
        parent: themeChevron
        x: themeChevron.width + 8
        y: (themeChevron.height - height) / 2
        width: 170
        margins: 8
        modal: true
        dim: false
        padding: 0
        topPadding: 7
        bottomPadding: 7
        leftPadding: 1.5
        rightPadding: 1.5
        visible: themeToggle.open
        onClosed: themeToggle.open = false
        background: Rectangle {
            color: Theme.customBackgroundColor
            radius: 10
            border.width: 1
            border.color: Theme.separator
        }
        contentItem: Column {
            Repeater {
                model: [
                    { icon: "sun", text: "Light", theme: "Light" },
                    { icon: "moon", text: "Dark", theme: "Dark" },
                    { icon: "monitor", text: "System", theme: "System" }
                ]
                delegate: SettingsListRow {
                    required property var modelData
                    width: 167
                    height: 25
                    iconName: modelData.icon
                    text: Tr.t(modelData.text)
                    checked: AppThemeManager.currentTheme === modelData.theme
                    onActivated: {
                        AppThemeManager.currentTheme = modelData.theme
                        AppThemeManager.updateAppearance()
                        themeToggle.open = false
                    }
                }
            }
        }
    }

    // Language list, beside the language card's chevron; opens on the chosen language.
    Popup {
        id: languagePopover
        objectName: "languagePopover"
        parent: languageChevron
        x: languageChevron.width + 8
        y: Math.max(-languageChevron.mapToItem(root, 0, 0).y + 8, (languageChevron.height - height) / 2)
        width: 220
        margins: 8
        modal: true
        dim: false
        height: Math.min(500, panelState.languagesByName.length * 30 + 12)
        padding: 0
        visible: languageToggle.open
        onClosed: languageToggle.open = false
        onOpened: scrollToLanguage.start()
        background: Rectangle {
            color: Theme.customBackgroundColor
            radius: 10
            border.width: 1
            border.color: Theme.separator
        }
        // Once the list is laid out.
        Timer {
            id: scrollToLanguage
            interval: 0
            onTriggered: languageList.positionViewAtIndex(panelState.languageRow(Localizer.language),
                                                          ListView.Center)
        }

        ListView {
            id: languageList
            anchors.fill: parent
            clip: true
            topMargin: 6
            bottomMargin: 6
            boundsBehavior: Flickable.StopAtBounds
            model: panelState.languagesByName
            delegate: SettingsListRow {
                id: languageRow
                required property string modelData
                width: 212
                x: 4
                height: 30
                text: panelState.displayName(languageRow.modelData)
                checked: Localizer.language === languageRow.modelData
                onActivated: {
                    Localizer.language = languageRow.modelData
                    languageToggle.open = false
                }
            }
        }
    }
}
