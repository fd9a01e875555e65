import QtQuick
import QtQuick.Layouts
import Ploq.Design
import Ploq.Chat

// One catalogue model in the models popover: name (with a "New" badge),
// subtitle, and a tick and gradient outline while it is the choice.
Item {
    id: row

    // Room right of the row's content.
    readonly property int trailingInset: 19

    // The row's own measures: the inner card's corners, between its lines,
    // and the "New" badge's text.
    readonly property real innerRadius: 11
    readonly property int lineSpacing: 5
    readonly property int badgeTextSize: 10

    // One row of `ModelPicker.rows`.
    required property string headingTitle
    required property string subTitle
    required property bool isSelected
    required property bool isNew
    required property ModelPicker picker
    readonly property bool onHover: hover.hovered

    signal selectedRow()

    onSelectedRow: row.picker.pick(row.headingTitle)

    objectName: "selectPlanRow"
    implicitWidth: 312
    implicitHeight: content.implicitHeight + 24

    // The outline: a gradient ring, only its inner half showing.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
        visible: row.isSelected || row.onHover
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.systemCyan }
            GradientStop { position: 0.25; color: Theme.brandGradient1 }
            GradientStop { position: 0.5; color: Theme.brandGradient2 }
            GradientStop { position: 0.75; color: Theme.brandGradient3 }
            GradientStop { position: 1.0; color: Theme.brandGradient4 }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: (row.isSelected || row.onHover) ? 1.25 : 0
        radius: row.innerRadius
        color: Theme.customBackgroundColor
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceCard
        anchors.rightMargin: row.trailingInset
        spacing: Theme.spaceGroup

        Icon {
            name: "sparkles"
            color: Theme.customLabelColor
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.spaceGroup
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceGroup
            Layout.bottomMargin: Theme.spaceGroup
            spacing: row.lineSpacing

            RowLayout {
                spacing: Theme.spaceInline
                AppText {
                    objectName: "planTitle"
                    text: row.headingTitle
                    textStyle: AppText.Body
                    textFormat: Text.PlainText
                    color: row.isSelected ? Theme.accentColor : Theme.customLabelColor
                    wrapMode: Text.NoWrap
                }
                Rectangle {
                    objectName: "newBadge"
                    visible: row.isNew
                    implicitWidth: badge.implicitWidth + 14
                    implicitHeight: badge.implicitHeight + 6
                    radius: height / 2
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.alpha(Theme.customLabelColor, 0.25)
                    RowLayout {
                        id: badge
                        anchors.centerIn: parent
                        spacing: Theme.spaceTight
                        Rectangle {
                            implicitWidth: 6
                            implicitHeight: 6
                            radius: Theme.radiusHairline
                            color: Theme.systemGreen
                        }
                        AppText {
                            text: Tr.t("New")
                            font.pixelSize: row.badgeTextSize
                            weight: Font.Normal
                            color: Theme.customLabelColor
                        }
                    }
                }
            }
            AppText {
                text: row.subTitle
                textStyle: AppText.Footnote
                textFormat: Text.PlainText
                color: Theme.placeholderText
                elide: Text.ElideRight
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
            }
        }
        Icon {
            visible: row.isSelected
            name: "circle-check"
            color: Theme.accentColor
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
        }
    }

    HoverHandler { id: hover }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.selectedRow()
    }
}
