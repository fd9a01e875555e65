import QtQuick
import QtQuick.Layouts
import Ploq.Design
import Ploq.Chat

// The toolbar's model button and its "Trending Models" popover.
Item {
    id: button

    readonly property int rowSpacing: 10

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
        spacing: Theme.spaceInline

        AppText {
            objectName: "modelButtonName"
            visible: modelPicker.shownName !== ""
            text: modelPicker.shownName
            textStyle: AppText.Callout
            weight: Font.Normal
            textFormat: Text.PlainText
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

    PopoverSurface {
        id: popover
        objectName: "modelsPopover"
        anchorItem: button
        gap: Theme.spaceTight
        padding: Theme.spaceControl + Theme.spaceHairline
        topPadding: Theme.spaceSection
        bottomPadding: Theme.spaceSection
        visible: modelPicker.popoverOpen
        onClosed: modelPicker.popoverOpen = false
        background: SurfaceBackground {
            color: Theme.exploreToolBackColor
        }

        contentItem: ColumnLayout {
            spacing: button.rowSpacing
            width: 325

            AppText {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceControl
                Layout.preferredWidth: 325
                text: Tr.t("Trending Models")
                textStyle: AppText.Headline
                weight: Font.Normal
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
