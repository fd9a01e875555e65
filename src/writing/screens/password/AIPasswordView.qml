import QtQuick
import QtQuick.Controls
import Ploq.Design
import Ploq.Writing

// The password generator: a fresh password on every visit, made on the
// machine from the switched-on character sets; nothing is stored.
Rectangle {
    id: root

    // The copy button, in from the password box's bottom right corner.
    readonly property int copyButtonInset: 10

    // The generator's own measures: the password card, the option rows and
    // the length badge.
    readonly property int passwordCardRadius: 20
    readonly property int optionSpacing: 9
    readonly property int optionRadius: 15
    readonly property int lengthSpacing: 30
    readonly property int lengthBadgeRadius: 20

    property bool isShownPopOver: false
    property Component settingsGear
    property Component settingsPanel
    readonly property PasswordGenerator generator: PasswordGenerator {}

    signal backRequested()

    objectName: "passwordScreen"
    color: Theme.customBackgroundColor
    Component.onCompleted: root.generator.appear()

    WritingToolBar {
        id: toolBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.isShownPopOver
        title: Tr.t("AI Password Generator")
        settingsGear: root.settingsGear
        onBackRequested: root.backRequested()
    }
    Loader {
        anchors.fill: parent
        active: root.isShownPopOver
        sourceComponent: root.settingsPanel
    }

    Column {
        id: content
        anchors.top: toolBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.isShownPopOver

        Item { width: 1; height: 26 }
        Item {
            width: content.width
            height: 170 + 64

            Rectangle {
                id: passwordBox
                objectName: "passwordBox"
                x: 26
                y: 32
                width: parent.width - 52
                height: 170
                radius: root.passwordCardRadius
                color: Theme.underPageBackground
                border.width: 1
                border.color: Theme.separator

                TextEdit {
                    objectName: "passwordText"
                    anchors.fill: parent
                    anchors.margins: Theme.spaceCard
                    readOnly: true
                    selectByMouse: false
                    wrapMode: TextEdit.WrapAnywhere
                    verticalAlignment: TextEdit.AlignVCenter
                    text: root.generator.password
                    textFormat: Text.PlainText
                    font.family: Theme.fontBold
                    font.weight: Font.Bold
                    font.pixelSize: Theme.typeTitle1
                    color: Theme.customLabelColor
                }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: root.generator.copyPassword()
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
            Rectangle {
                anchors.right: passwordBox.right
                anchors.rightMargin: root.copyButtonInset
                anchors.bottom: passwordBox.bottom
                anchors.bottomMargin: root.copyButtonInset
                width: 34
                height: 34
                radius: Theme.radiusRow
                color: "white"
                IconButton {
                    objectName: "regenerateButton"
                    toolTipText: Tr.t("Regenerate")
                    anchors.fill: parent
                    iconName: "refresh-cw"
                    iconColor: "black"
                    iconSize: 18
                    onClicked: root.generator.generatePassword()
                }
            }
        }
        Item { width: 1; height: 25 }
        Column {
            x: 26
            width: content.width - 52
            spacing: root.optionSpacing

            Row {
                width: parent.width
                spacing: Theme.spaceSection
                ToggleRow {
                    objectName: "lettersToggle"
                    width: (parent.width - 20) / 2
                    title: Tr.t("Add Letters")
                    isOn: root.generator.addLetters
                    onToggled: on => root.generator.addLetters = on
                }
                ToggleRow {
                    objectName: "numbersToggle"
                    width: (parent.width - 20) / 2
                    title: Tr.t("Add Numbers")
                    isOn: root.generator.addNumbers
                    onToggled: on => root.generator.addNumbers = on
                }
            }
            Row {
                width: parent.width
                spacing: Theme.spaceSection
                ToggleRow {
                    objectName: "specialToggle"
                    width: (parent.width - 20) / 2
                    title: Tr.t("Add Special Characters")
                    isOn: root.generator.addSpecialCharacters
                    onToggled: on => root.generator.addSpecialCharacters = on
                }
                Rectangle {
                    width: (parent.width - 20) / 2
                    height: 60
                    radius: root.optionRadius
                    color: Theme.underPageBackground

                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.spaceGroup
                        anchors.rightMargin: Theme.spaceGroup
                        spacing: root.lengthSpacing
                        AppText {
                            id: lengthLabel
                            anchors.verticalCenter: parent.verticalCenter
                            text: Tr.t("Password Length")
                            textStyle: AppText.Headline
                            color: Theme.customLabelColor
                        }
                        CustomSlider {
                            id: slider
                            objectName: "lengthSlider"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(160, parent.width - lengthLabel.width - 45 - 60)
                            from: root.generator.minimumLength
                            to: root.generator.maximumLength
                            value: root.generator.selectedLength
                            onDragged: f => root.generator.selectedLength = root.generator.evenValueAt(f, from, to)
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 45
                            height: 35
                            radius: root.lengthBadgeRadius
                            color: "white"
                            border.width: 1
                            border.color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
                            AppText {
                                objectName: "lengthValue"
                                anchors.centerIn: parent
                                text: root.generator.selectedLength
                                textStyle: AppText.Headline
                                color: "black"
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 25 }
        PrimaryButton {
            id: copyButton
            objectName: "copyPasswordButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 450
            implicitHeight: 60
            text: root.generator.isPresentingCopyToast ? Tr.t("Copied") : Tr.t("Copy Password")
            onClicked: root.generator.copyPassword()
            cornerRadius: root.optionRadius
            font.weight: Font.Bold
            font.pixelSize: Theme.typeTitle3
        }
    }
}
