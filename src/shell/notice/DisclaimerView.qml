import QtQuick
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

    // The notice's own measures.
    readonly property int headingSize: 24
    readonly property int heroRadius: 15
    readonly property int noteSize: 12
    // How far the one-line heading and agreement line may shrink.
    readonly property real minimumScale: 0.7
    readonly property int acknowledgeHeight: 35
    readonly property int agreementInset: 4
    readonly property int agreementGap: 10

    readonly property list<string> headingParts: disclaimer ? disclaimer.splitHeading(Tr.t("Welcome to Ploq Chatbot")) : []
    property bool dataUseExpanded: false

    implicitWidth: 385
    implicitHeight: 541
    color: Theme.customBackgroundColor
    radius: Theme.radiusCard

    ColumnLayout {
        id: body
        x: 12
        y: 12
        width: root.width - 24
        height: root.height - 26
        spacing: Theme.spaceNone

        Rectangle {
            id: hero
            Layout.preferredWidth: 361
            Layout.preferredHeight: 244
            radius: root.heroRadius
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
                spacing: Theme.spaceNone

                Item { width: 1; height: 16 }
                // Heading, with the product word in the brand gradient. On one
                // line it shrinks down to 70 % before its end is cut.
                Item {
                    id: headingBox
                    objectName: "noticeHeading"
                    readonly property bool split: root.headingParts.length === 3
                    readonly property real fitScale: Math.max(root.minimumScale,
                                                           Math.min(1, texts.width / Math.max(1, headingProbe.implicitWidth)))
                    readonly property int pixelSize: Math.max(Math.ceil(root.headingSize * root.minimumScale),
                                                              Math.floor(root.headingSize * headingBox.fitScale))
                    readonly property bool fits: splitHeading.implicitWidth <= texts.width + 0.5
                    width: texts.width
                    height: headingBox.split ? splitHeading.height : plainHeading.height
                    // The whole heading at its full size, never shown.
                    AppText {
                        id: headingProbe
                        visible: false
                        text: Tr.t("Welcome to Ploq Chatbot")
                        font.pixelSize: root.headingSize
                        weight: Font.Medium
                    }
                    FontMetrics {
                        id: headingMetrics
                        readonly property real spaceWidth: headingMetrics.advanceWidth(" ")
                        font.family: Theme.fontMedium
                        font.pixelSize: headingBox.pixelSize
                        font.weight: Font.Medium
                    }
                    Row {
                        id: splitHeading
                        visible: headingBox.split
                        layoutDirection: root.disclaimer && root.disclaimer.isRightToLeft(Tr.t("Welcome to Ploq Chatbot"))
                                         ? Qt.RightToLeft : Qt.LeftToRight
                        // The space beside the product word goes on the side
                        // that faces it, whichever way the heading runs.
                        AppText {
                            id: headingBefore
                            objectName: "headingBefore"
                            readonly property bool spaced: headingBox.split && /\s$/.test(root.headingParts[0])
                            text: headingBox.split ? root.headingParts[0].replace(/\s+$/, "") : ""
                            leftPadding: spaced && splitHeading.layoutDirection === Qt.RightToLeft ? headingMetrics.spaceWidth : 0
                            rightPadding: spaced && splitHeading.layoutDirection === Qt.LeftToRight ? headingMetrics.spaceWidth : 0
                            font.pixelSize: headingBox.pixelSize
                            weight: Font.Medium
                        }
                        GradientText {
                            id: productWord
                            objectName: "productWord"
                            text: "Ploq"
                            font.family: Theme.fontMedium
                            font.pixelSize: headingBox.pixelSize
                            font.weight: Font.Medium
                            colors: [Theme.olympicBlueColor, Theme.cascaraColor]
                        }
                        AppText {
                            id: headingAfter
                            objectName: "headingAfter"
                            readonly property bool spaced: headingBox.split && /^\s/.test(root.headingParts[2])
                            text: headingBox.split ? root.headingParts[2].replace(/^\s+/, "") : ""
                            leftPadding: spaced && splitHeading.layoutDirection === Qt.LeftToRight ? headingMetrics.spaceWidth : 0
                            rightPadding: spaced && splitHeading.layoutDirection === Qt.RightToLeft ? headingMetrics.spaceWidth : 0
                            // Still too long at the smallest size: the end is cut.
                            width: Math.min(implicitWidth, Math.max(0, texts.width - headingBefore.width - productWord.width))
                            font.pixelSize: headingBox.pixelSize
                            weight: Font.Medium
                            elide: Text.ElideRight
                        }
                    }
                    AppText {
                        id: plainHeading
                        visible: !headingBox.split
                        width: texts.width
                        wrapMode: Text.Wrap
                        text: Tr.t("Welcome to Ploq Chatbot")
                        font.pixelSize: root.headingSize
                        weight: Font.Medium
                    }
                }
                Item { width: 1; height: 10 }
                AppText {
                    width: texts.width
                    wrapMode: Text.Wrap
                    text: Tr.t("Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.")
                    color: Theme.secondaryLabel
                    textStyle: AppText.Footnote
                    weight: Font.Light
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
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.dataUseExpanded = !root.dataUseExpanded }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24
                        wrapMode: Text.Wrap
                        text: Tr.t("Third-party AI processing")
                        // Where the heading starts, also in right-to-left languages.
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.customLabelColor
                        textStyle: AppText.Body
                        weight: Font.Medium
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
                    AppText {
                        id: message
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: Tr.t("Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.")
                        color: Theme.secondaryLabel
                        textStyle: AppText.Footnote
                        weight: Font.Light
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
            Layout.preferredHeight: root.acknowledgeHeight
            kind: AppButton.Primary
            cornerRadius: Theme.radiusRow
            text: Tr.t("I Acknowledge")
            font.pixelSize: Theme.typeSubhead
            onClicked: {
                root.disclaimer.acknowledge()
                root.acknowledged()
            }
        }

        // "By continuing, you agree to our Privacy Policy & Terms & Conditions."
        // on one line: it shrinks down to 70 %; beyond that the sentence's
        // start is cut, never a link.
        Item {
            id: agreementLine
            objectName: "agreementLine"
            readonly property string links: "<a href=\"" + root.privacyPolicyURL + "\"><b>" + root.escapeHtml(Tr.t("Privacy Policy"))
                                            + "</b></a> &amp; <a href=\"" + root.termsOfServiceURL + "\"><b>"
                                            + root.escapeHtml(Tr.t("Terms & Conditions")) + "</b></a>."
            readonly property real fitScale: Math.max(root.minimumScale,
                                                   Math.min(1, width / Math.max(1, agreementProbe.implicitWidth)))
            readonly property int pixelSize: Math.max(Math.ceil(root.noteSize * root.minimumScale),
                                                      Math.floor(root.noteSize * agreementLine.fitScale))
            Layout.leftMargin: root.agreementInset
            Layout.rightMargin: root.agreementInset
            Layout.fillWidth: true
            implicitHeight: agreementRow.implicitHeight + root.agreementGap

            // The whole line at its full size, never shown.
            AppText {
                id: agreementProbe
                visible: false
                textFormat: Text.StyledText
                text: root.escapeHtml(Tr.t("By continuing, you agree to our ")) + agreementLine.links
                font.pixelSize: root.noteSize
                weight: Font.Light
            }
            FontMetrics {
                id: agreementMetrics
                readonly property real spaceWidth: agreementMetrics.advanceWidth(" ")
                font.family: Theme.fontLight
                font.pixelSize: agreementLine.pixelSize
                font.weight: Font.Light
            }
            Row {
                id: agreementRow
                y: root.agreementGap
                width: parent.width
                layoutDirection: root.disclaimer && root.disclaimer.isRightToLeft(Tr.t("By continuing, you agree to our "))
                                 ? Qt.RightToLeft : Qt.LeftToRight
                AppText {
                    objectName: "agreementLead"
                    readonly property bool spaced: /\s$/.test(Tr.t("By continuing, you agree to our "))
                    width: Math.min(implicitWidth, Math.max(0, agreementRow.width - agreementLinks.implicitWidth))
                    // The space before the links, kept on the side that faces them.
                    rightPadding: spaced && agreementRow.layoutDirection === Qt.LeftToRight ? agreementMetrics.spaceWidth : 0
                    leftPadding: spaced && agreementRow.layoutDirection === Qt.RightToLeft ? agreementMetrics.spaceWidth : 0
                    text: Tr.t("By continuing, you agree to our ").replace(/\s+$/, "")
                    color: Theme.secondaryLabel
                    font.pixelSize: agreementLine.pixelSize
                    weight: Font.Light
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    id: agreementLinks
                    objectName: "agreementLinks"
                    textFormat: Text.StyledText
                    text: agreementLine.links
                    color: Theme.secondaryLabel
                    linkColor: Theme.customLabelColor
                    font.pixelSize: agreementLine.pixelSize
                    weight: Font.Light
                    onLinkActivated: link => Qt.openUrlExternally(link)
                    HoverHandler {
                        cursorShape: agreementLinks.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
            }
        }
    }

    function escapeHtml(text: string): string {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
