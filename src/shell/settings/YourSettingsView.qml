pragma ComponentBehavior: Bound

import QtQuick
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

    // The panel's own measures.
    readonly property int rowSideMargin: 24
    readonly property int appearanceSideMargin: 20
    readonly property int appearanceSpacing: 15
    readonly property int rowSpacing: Theme.spaceCard
    readonly property int themeListWidth: 170
    readonly property real themeListSidePadding: 1.5
    readonly property int themeRowHeight: 25
    readonly property int listVerticalPadding: 7
    readonly property int languageListWidth: 220
    readonly property int languageListMaxHeight: 500
    readonly property int languageListInset: 6
    readonly property int languageRowInset: 4
    readonly property int languageLabelPadding: 6
    // The appearance cards' top and bottom padding.
    readonly property int themeCardPadding: 20
    readonly property int languageCardPadding: 18
    readonly property int loginCardPadding: 14

    color: Theme.customBackgroundColor

    SettingsPanelState { id: panelState }
    PopoverToggle { id: themeToggle }
    PopoverToggle { id: languageToggle }

    component Heading: AppText {
        readonly property int indent: 24
        leftPadding: indent
        textStyle: AppText.Title2
    }

    component Card: Item {
        id: card
        default property alias content: inner.data
        property real verticalPadding: 20
        readonly property bool hovered: cardHover.hovered
        property bool tilts: true
        // The cards' outline and side padding.
        readonly property int radius: 18
        readonly property int sidePadding: 13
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
            radius: card.radius
            color: "transparent"
            border.width: Theme.borderWidth
            border.color: Theme.separator
        }
        HoverHandler { id: cardHover; cursorShape: Qt.PointingHandCursor }
        // The card takes the whole press: nothing beneath it also reacts.
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: card.clicked() }
        Item {
            id: inner
            x: card.sidePadding
            y: card.verticalPadding
            width: card.width - 2 * card.sidePadding
            height: card.height - 2 * card.verticalPadding
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceNone

        // Toolbar: back and title.
        Row {
            Layout.leftMargin: Theme.spaceCard
            Layout.preferredHeight: 52
            spacing: Theme.spaceGroup
            IconButton {
                objectName: "settingsBack"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "arrow-left"
                toolTipText: Tr.t("Back")
                onClicked: root.backRequested()
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                height: Theme.controlHeight
                verticalAlignment: Text.AlignVCenter
                text: Tr.t("Setting")
                textStyle: AppText.Headline
            }
        }

        Item { Layout.preferredHeight: 18 }
        Heading { text: Tr.t("App Appearance") }
        Item { Layout.preferredHeight: 14 }

        RowLayout {
            // Rows keep their own height; the filler below takes the rest.
            Layout.fillHeight: false
            Layout.leftMargin: root.appearanceSideMargin
            Layout.rightMargin: root.appearanceSideMargin
            Layout.fillWidth: true
            spacing: root.appearanceSpacing

            Card {
                id: themeCard
                objectName: "themeCard"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                verticalPadding: root.themeCardPadding
                onClicked: themeToggle.click()
                RowLayout {
                    width: parent.width
                    spacing: Theme.spaceNone
                    Rectangle {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 34
                        radius: Theme.radiusRow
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
                    AppText {
                        Layout.fillWidth: true
                        text: Tr.t("Theme")
                        textStyle: AppText.Headline
                        minimumScale: 0.7
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        // Beside its icon also in right-to-left languages.
                        horizontalAlignment: Text.AlignLeft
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
                verticalPadding: root.languageCardPadding
                onClicked: languageToggle.click()
                RowLayout {
                    width: parent.width
                    spacing: Theme.spaceNone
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
                    AppText {
                        Layout.fillWidth: true
                        text: Tr.t("Languages")
                        textStyle: AppText.Headline
                        minimumScale: 0.7
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        // Beside its icon also in right-to-left languages.
                        horizontalAlignment: Text.AlignLeft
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
            Layout.leftMargin: root.rowSideMargin
            Layout.rightMargin: root.rowSideMargin
            Layout.fillWidth: true
            spacing: root.rowSpacing

            Card {
                objectName: "launchAtLoginCard"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                verticalPadding: root.loginCardPadding
                tilts: false
                RowLayout {
                    width: parent.width
                    spacing: Theme.spaceNone
                    Icon {
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                        name: "log-in"
                        color: Theme.customLabelColor
                    }
                    Item { Layout.preferredWidth: 18 }
                    AppText {
                        Layout.fillWidth: true
                        text: Tr.t("Launch at Login")
                        textStyle: AppText.Headline
                        minimumScale: 0.7
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        // Beside its icon also in right-to-left languages.
                        horizontalAlignment: Text.AlignLeft
                    }
                    AppSwitch {
                        id: loginSwitch
                        objectName: "launchAtLoginSwitch"
                        Accessible.name: Tr.t("Launch at Login")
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
            Layout.leftMargin: root.rowSideMargin
            Layout.rightMargin: root.rowSideMargin
            Layout.fillWidth: true
            spacing: root.rowSpacing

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
    PopoverSurface {
        id: themePopover
        objectName: "themePopover"
        anchorItem: themeChevron
        side: PopoverSurface.Beside
        gap: Theme.spaceControl
        width: root.themeListWidth
        padding: Theme.spaceNone
        topPadding: root.listVerticalPadding
        bottomPadding: root.listVerticalPadding
        leftPadding: root.themeListSidePadding
        rightPadding: root.themeListSidePadding
        visible: themeToggle.open
        onClosed: themeToggle.open = false
        contentItem: Column {
            Repeater {
                model: [
                    { icon: "sun", text: "Light", theme: "Light" },
                    { icon: "moon", text: "Dark", theme: "Dark" },
                    { icon: "monitor", text: "System", theme: "System" }
                ]
                delegate: SettingsListRow {
                    required property var modelData
                    objectName: "themeRow" + modelData.theme
                    width: themePopover.availableWidth
                    labelHeight: root.themeRowHeight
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
    PopoverSurface {
        id: languagePopover
        objectName: "languagePopover"
        anchorItem: languageChevron
        side: PopoverSurface.Beside
        gap: Theme.spaceControl
        width: root.languageListWidth
        // A fixed height (the list is longer than it): the popover does not
        // move while the list lays out its rows.
        height: Math.min(root.languageListMaxHeight, root.height - 2 * Theme.spaceControl)
        padding: Theme.spaceNone
        visible: languageToggle.open
        onClosed: languageToggle.open = false
        onOpened: scrollToLanguage.start()
        // Once the list is laid out.
        Timer {
            id: scrollToLanguage
            interval: 0
            onTriggered: languageList.positionViewAtIndex(panelState.languageRow(Localizer.language),
                                                          ListView.Center)
        }

        // A child rather than the contentItem: the list is reached by id.
        ListView {
            id: languageList
            anchors.fill: parent
            objectName: "languageList"
            clip: true
            topMargin: root.languageListInset
            bottomMargin: root.languageListInset
            boundsBehavior: Flickable.StopAtBounds
            model: panelState.languagesByName
            delegate: SettingsListRow {
                id: languageRow
                required property string modelData
                objectName: "languageRow_" + languageRow.modelData
                width: languageList.width - 2 * root.languageRowInset
                x: root.languageRowInset
                labelPadding: root.languageLabelPadding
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
