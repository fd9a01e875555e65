import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ploq.Design
import Ploq.History

// The rename sheet of a history row: "Edit Title", a field held to the title
// limit, Cancel and Save (disabled while the trimmed text is empty).
Popup {
    id: sheet

    required property SideBarPanel panel
    property ChatSession session
    property alias editedText: field.text

    function openFor(target: ChatSession) {
        sheet.session = target
        field.text = sheet.panel.renameStartText(target)
        sheet.open()
        field.forceActiveFocus()
        field.selectAll()
    }

    function save() {
        sheet.panel.renameSession(sheet.session, field.text)
        sheet.close()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 360
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        radius: 14
        color: Theme.customBackgroundColor
        border.width: 1
        border.color: Theme.separator
    }

    contentItem: ColumnLayout {
        spacing: 14

        Text {
            text: Tr.t("Edit Title")
            color: Theme.customLabelColor
            font.family: Theme.fontMedium
            font.weight: Font.Medium
            font.pixelSize: 16
        }
        TextField {
            id: field

            objectName: "historyRenameField"
            Layout.fillWidth: true
            color: Theme.customLabelColor
            selectionColor: Theme.customBlueColor
            font.family: Theme.fontRegular
            font.pixelSize: 14
            leftPadding: 10
            background: Rectangle {
                implicitHeight: 34
                radius: 8
                color: Theme.sidebarSurfaceColor
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? Theme.customBlueColor : Theme.separator
            }
            onTextChanged: {
                const held = sheet.panel.limitTitle(field.text)
                if (held !== field.text)
                    field.text = held
            }
            onAccepted: {
                if (saveButton.enabled)
                    sheet.save()
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            AppButton {
                text: Tr.t("Cancel")
                onClicked: sheet.close()
            }
            AppButton {
                id: saveButton

                objectName: "historyRenameSave"
                accent: true
                text: Tr.t("Save")
                enabled: field.text.trim().length > 0
                onClicked: sheet.save()
            }
        }
    }
}
