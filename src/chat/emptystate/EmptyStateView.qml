import QtQuick
import Ploq.Design
import Ploq.Chat

// The chat pane while no conversation is shown: the gradient greeting, the
// line that types itself, and the cards to the math tutor, the image
// generator and the explore screen. The block is centred and scaled with the
// room it gets, between 0.75 and 1.3 of its base size.
Item {
    id: root

    property NavigationState navigation
    // Owned by the chat view, so the line types once per life of that view.
    property TypingGreeting greeting
    // Cards react to the pointer only while the chat surface is frontmost.
    property bool interactive: true
    readonly property real factor: scaleRule.scale
    // The greeting's size, shared by the heading and its measure.
    readonly property int greetingSize: 39

    objectName: "emptyStateView"

    EmptyStateScale {
        id: scaleRule
        availableWidth: root.width
        availableHeight: root.height
    }

    Column {
        id: block
        objectName: "emptyStateBlock"
        anchors.centerIn: parent
        spacing: Theme.spaceNone

        Column {
            spacing: Theme.spaceNone

            Item {
                objectName: "greetingHeading"
                implicitWidth: heading.implicitWidth * root.factor
                implicitHeight: heading.implicitHeight * root.factor
                width: implicitWidth
                height: implicitHeight

                GradientText {
                    id: heading
                    text: Tr.t("Hello, There!")
                    font.family: Theme.fontBold
                    font.pixelSize: root.greetingSize
                    font.weight: Font.Bold
                    colors: [Theme.brandGradient1, Theme.brandGradient2, Theme.brandGradient3,
                        Theme.brandGradient4, Theme.brandGradient5]
                    stops: Theme.brandStopLocations
                    // Painted at the scaled size, so the transform never blurs it.
                    textureSize.width: Math.ceil(heading.width * root.factor)
                    textureSize.height: Math.ceil(heading.height * root.factor)
                    transform: Scale {
                        xScale: root.factor
                        yScale: root.factor
                    }
                }
            }
            Item {
                width: 1
                height: 14 * root.factor
            }
            EmptyStateLabel {
                objectName: "typedLine"
                factor: root.factor
                // Each partial text passes through the table as it is.
                text: Tr.t(root.greeting ? root.greeting.displayedText : "")
                pixelSize: root.greetingSize
                frameHeight: 20
                centeredInFrame: true
                // Each time it comes on screen; the greeting types only once.
                Component.onCompleted: {
                    if (root.greeting && visible)
                        root.greeting.lineShown()
                }
                onVisibleChanged: {
                    if (root.greeting && visible)
                        root.greeting.lineShown()
                }
            }
        }

        Item {
            width: 1
            height: 50 * root.factor
        }

        Row {
            spacing: 10 * root.factor

            EmptyStateCard {
                objectName: "mathTutorCard"
                anchors.verticalCenter: parent.verticalCenter
                factor: root.factor
                interactive: root.interactive
                baseColor: Theme.customBackgroundColor
                gradientCenterColor: Theme.controlBackground
                gradientEdgeColor: Theme.underPageBackground
                gradientRadius: 165 * root.factor
                onClicked: {
                    if (root.navigation)
                        root.navigation.isShownMathTutor = true
                }

                Row {
                    spacing: Theme.spaceNone
                    EmptyStateLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        factor: root.factor
                        text: Tr.t("Learn Math\nAnd Solve\nProblems\nEasily.")
                        lineSpacing: 5
                        maximumLineCount: 4
                        frameWidth: 120
                    }
                    Item {
                        width: 6 * root.factor
                        height: 1
                    }
                    Item {
                        width: 194 * root.factor
                        height: 163 * root.factor
                        Image {
                            anchors.fill: parent
                            source: "qrc:/ploq/chat/GradeientBackImage.svg"
                            sourceSize.width: 388
                            sourceSize.height: 326
                            fillMode: Image.PreserveAspectFit
                        }
                        Image {
                            anchors.centerIn: parent
                            width: 160 * root.factor
                            height: 71 * root.factor
                            source: "qrc:/ploq/chat/UpFrontImage.svg"
                            sourceSize.width: 320
                            sourceSize.height: 142
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            EmptyStateCard {
                objectName: "imageGeneratorCard"
                anchors.verticalCenter: parent.verticalCenter
                factor: root.factor
                interactive: root.interactive
                baseColor: Theme.customBackgroundColor
                tintColor: Qt.alpha(Theme.accentColor, 0.12)
                onClicked: {
                    if (root.navigation)
                        root.navigation.selectedTab = NavigationState.AIImageGenerator
                }

                Column {
                    spacing: Theme.spaceNone
                    EmptyStateLabel {
                        factor: root.factor
                        text: Tr.t("Generate Ai\nImages")
                        maximumLineCount: 2
                        frameWidth: 150
                        frameHeight: 60
                    }
                    Item {
                        width: 1
                        height: 13 * root.factor
                    }
                    Image {
                        width: 150 * root.factor
                        height: 100 * root.factor
                        source: "qrc:/ploq/chat/GenerateAIImage.svg"
                        sourceSize.width: 300
                        sourceSize.height: 200
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }

            // Always in the light scheme, whatever the appearance.
            EmptyStateCard {
                objectName: "socialMediaCard"
                anchors.verticalCenter: parent.verticalCenter
                factor: root.factor
                interactive: root.interactive
                baseColor: Theme.socialCardBackColor
                tintColor: Qt.alpha(Theme.socialCardTintColor, 0.12)
                onClicked: {
                    if (!root.navigation)
                        return
                    root.navigation.onExplorePloqs = true
                    root.navigation.shouldScrollToBottomExplore = true
                }

                Column {
                    spacing: Theme.spaceNone
                    Image {
                        width: 214 * root.factor
                        height: 107 * root.factor
                        source: "qrc:/ploq/chat/SocialMediaImage.svg"
                        sourceSize.width: 428
                        sourceSize.height: 214
                        fillMode: Image.PreserveAspectFit
                    }
                    Item {
                        width: 1
                        height: 12 * root.factor
                    }
                    Row {
                        Item {
                            width: 10 * root.factor
                            height: 1
                        }
                        EmptyStateLabel {
                            factor: root.factor
                            text: Tr.t("Social Media Post &\nCaption Generator")
                            color: Theme.socialCardLabelColor
                            maximumLineCount: 2
                            frameWidth: 204
                        }
                    }
                }
            }
        }
    }
}
