import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ploq.Design
import Ploq.Shell

// The first-launch data-use notice: hero, heading, intro, one expandable
// section, "I Acknowledge" and the agreement line. 385 x 541.
Rectangle {
    id: root

    required property DisclaimerState disclaimer
    property url privacyPolicyURL
    property url termsOfServiceURL

    signal acknowledged()

    readonly property list<string> headingParts: disclaimer ? disclaimer.splitHeading(Tr.t("Welcome to Ploq Chatbot")) : []
    property bool dataUseExpanded: false

    implicitWidth: 385
    implicitHeight: 541
    color: Theme.customBackgroundColor
    radius: 12

    ColumnLayout {
        id: body
        x: 12
        y: 12
        width: root.width - 24
        height: root.height - 26
        spacing: 0

        Rectangle {
            id: hero
            Layout.preferredWidth: 361
            Layout.preferredHeight: 244
            radius: 15
            clip: true
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.brandGradient1 }
                GradientStop { position: 0.524208; color: Theme.brandGradient2 }
                GradientStop { position: 0.781452; color: Theme.brandGradient3 }
                GradientStop { position: 0.888252; color: Theme.brandGradient4 }
                GradientStop { position: 1; color: Theme.brandGradient5 }
            }
            Icon {
                anchors.centerIn: parent
                width: 96
                height: 96
                name: "shield-check"
                color: "white"
            }
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: texts.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: texts
                x: 4
                width: scroller.width - 8
                spacing: 0

                Item { width: 1; height: 16 }
                // Heading, with the product word in the brand gradient.
                Item {
                    width: texts.width
                    height: root.headingParts.length === 3 ? splitHeading.height : plainHeading.height
                    FontMetrics {
                        id: headingMetrics
                        readonly property real spaceWidth: headingMetrics.advanceWidth(" ")
                        font.family: Theme.fontMedium
                        font.pixelSize: 24
                        font.weight: Font.Medium
                    }
                    Row {
                        id: splitHeading
                        visible: root.headingParts.length === 3
                        layoutDirection: root.disclaimer && root.disclaimer.isRightToLeft(Tr.t("Welcome to Ploq Chatbot"))
                                         ? Qt.RightToLeft : Qt.LeftToRight
                        // The space beside the product word goes on the side
                        // that faces it, whichever way the heading runs.
                        Text {
                            readonly property bool spaced: root.headingParts.length === 3
                                                           && /\s$/.test(root.headingParts[0])
                            text: root.headingParts.length === 3 ? root.headingParts[0].replace(/\s+$/, "") : ""
                            leftPadding: spaced && splitHeading.layoutDirection === Qt.RightToLeft ? headingMetrics.spaceWidth : 0
                            rightPadding: spaced && splitHeading.layoutDirection === Qt.LeftToRight ? headingMetrics.spaceWidth : 0
                            color: Theme.customLabelColor
                            font.family: Theme.fontMedium
                            font.pixelSize: 24
                            font.weight: Font.Medium
                        }
                        GradientText {
                            objectName: "productWord"
                            text: "Ploq"
                            font.family: Theme.fontMedium
                            font.pixelSize: 24
                            font.weight: Font.Medium
                            colors: [Theme.olympicBlueColor, Theme.cascaraColor]
                        }
                        Text {
                            readonly property bool spaced: root.headingParts.length === 3
                                                           && /^\s/.test(root.headingParts[2])
                            text: root.headingParts.length === 3 ? root.headingParts[2].replace(/^\s+/, "") : ""
                            leftPadding: spaced && splitHeading.layoutDirection === Qt.LeftToRight ? headingMetrics.spaceWidth : 0
                            rightPadding: spaced && splitHeading.layoutDirection === Qt.RightToLeft ? headingMetrics.spaceWidth : 0
                            color: Theme.customLabelColor
                            font.family: Theme.fontMedium
                            font.pixelSize: 24
                            font.weight: Font.Medium
                        }
                    }
                    Text {
                        id: plainHeading
                        visible: root.headingParts.length !== 3
                        width: texts.width
                        wrapMode: Text.Wrap
                        text: Tr.t("Welcome to Ploq Chatbot")
                        color: Theme.customLabelColor
                        font.family: Theme.fontMedium
                        font.pixelSize: 24
                        font.weight: Font.Medium
                    }
                }
                Item { width: 1; height: 10 }
                Text {
                    width: texts.width
                    wrapMode: Text.Wrap
                    text: Tr.t("Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.")
                    color: Theme.secondaryLabel
                    font.family: Theme.fontLight
                    font.pixelSize: 12
                    font.weight: Font.Light
                    lineHeight: 15.5
                    lineHeightMode: Text.FixedHeight
                }
                Item { width: 1; height: 12 }

                // The data-use section, collapsed at first.
                Rectangle { x: -4; width: texts.width + 8; height: 1; color: Theme.separator }
                Item {
                    id: sectionHeader
                    objectName: "dataUseHeader"
                    width: texts.width
                    height: 41
                    TapHandler { onTapped: root.dataUseExpanded = !root.dataUseExpanded }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24
                        wrapMode: Text.Wrap
                        text: Tr.t("Third-party AI processing")
                        // Where the heading starts, also in right-to-left languages.
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.customLabelColor
                        font.family: Theme.fontMedium
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }
                    Icon {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        name: "chevron-right"
                        color: Theme.customLabelColor
                        rotation: root.dataUseExpanded ? 90 : 0
                        Behavior on rotation { SpringAnimation { spring: 4; damping: 0.5 } }
                    }
                }
                Item {
                    objectName: "dataUseMessage"
                    width: texts.width
                    height: root.dataUseExpanded ? message.implicitHeight + 12 : 0
                    clip: true
                    visible: height > 0
                    Behavior on height { SpringAnimation { spring: 4; damping: 0.5 } }
                    Text {
                        id: message
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: Tr.t("Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.")
                        color: Theme.secondaryLabel
                        font.family: Theme.fontLight
                        font.pixelSize: 12
                        font.weight: Font.Light
                        lineHeight: 15.5
                        lineHeightMode: Text.FixedHeight
                    }
                }
            }
        }

        AppButton {
            id: acknowledge
            objectName: "acknowledgeButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 35
            accent: true
            text: Tr.t("I Acknowledge")
            font.pixelSize: 13
            onClicked: {
                root.disclaimer.acknowledge()
                root.acknowledged()
            }
        }

        Text {
            id: agreement
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            Layout.fillWidth: true
            topPadding: 10
            textFormat: Text.StyledText
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.secondaryLabel
            linkColor: Theme.customLabelColor
            font.family: Theme.fontLight
            font.pixelSize: 12
            text: root.escapeHtml(Tr.t("By continuing, you agree to our "))
                  + "<a href=\"" + root.privacyPolicyURL + "\"><b>" + root.escapeHtml(Tr.t("Privacy Policy")) + "</b></a>"
                  + " &amp; "
                  + "<a href=\"" + root.termsOfServiceURL + "\"><b>" + root.escapeHtml(Tr.t("Terms & Conditions")) + "</b></a>."
            onLinkActivated: link => Qt.openUrlExternally(link)
            HoverHandler { cursorShape: agreement.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
    }

    function escapeHtml(text: string): string {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
