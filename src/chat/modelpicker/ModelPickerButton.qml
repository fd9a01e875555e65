import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ploq.Design
import Ploq.Chat

// The toolbar's model button and its "Trending Models" popover.
Item {
    id: button

    property HomeScreenViewModel homeScreenVM
    property RemoteModelCatalog catalog
    // The document generator's choice; a pick reports the new one.
    property string documentPlan
    readonly property ModelPicker picker: modelPicker

    signal documentPlanPicked(string displayName)

    objectName: "modelButton"
    implicitWidth: label.implicitWidth
    implicitHeight: 32

    ModelPicker {
        id: modelPicker
        homeScreenVM: button.homeScreenVM
        catalog: button.catalog
        documentPlan: button.documentPlan
        onDocumentPlanPicked: name => button.documentPlanPicked(name)
    }

    RowLayout {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Text {
            objectName: "modelButtonName"
            visible: modelPicker.shownName !== ""
            text: modelPicker.shownName
            textFormat: Text.PlainText
            font.family: Theme.fontMedium
            font.pixelSize: 15
            color: Theme.customLabelColor
        }
        Icon {
            name: "chevron-down"
            color: Theme.customLabelColor
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            rotation: modelPicker.popoverOpen ? 0 : -90
            Behavior on rotation {
                NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: modelPicker.toggle()
    }

    Popup {
        id: popover
        objectName: "modelsPopover"
        y: button.height + 4
        padding: 10
        topPadding: 20
        bottomPadding: 20
        visible: modelPicker.popoverOpen
        onClosed: modelPicker.popoverOpen = false
        background: Rectangle {
            color: Theme.exploreToolBackColor
            radius: 12
            border.color: Theme.separator
        }

        contentItem: ColumnLayout {
            spacing: 10
            width: 325

            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.preferredWidth: 325
                text: Tr.t("Trending Models")
                font.family: Theme.fontMedium
                font.pixelSize: 16
                color: Theme.customLabelColor
                horizontalAlignment: Text.AlignLeft
            }
            Repeater {
                model: modelPicker.rows
                delegate: SelectPlanRowView {
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}
