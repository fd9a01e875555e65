import QtQuick
import Ploq.Design
import Ploq.Shell

// The splash of the first 1.5 s: badge, logo, the product title in the brand
// gradient, the subtitle, a spinner and the row of model names, over the
// splash background. No controls, no actions.
Item {
    id: launch
    // The row of model names at the bottom.
    readonly property int modelSpacing: 26

    readonly property list<string> models: ["Gemini 2.5 Flash Lite", "Gemini 3.1 Flash Lite",
        "Gemini 3.5 Flash Lite", "Gemini 3.5 Flash", "Gemini 3.6 Flash"]

    SplashPicture {
        objectName: "splashBack"
        anchors.fill: parent
        source: Theme.dark ? "qrc:/ploq/brand/SplashBack-dark.svg" : "qrc:/ploq/brand/SplashBack.svg"
        // Soft shapes only: a quarter of the size draws the same, sixteen
        // times sooner, and the splash is the first frame.
        renderScale: 0.25
    }

    Column {
        id: column
        anchors.fill: parent
        spacing: Theme.spaceNone

        Item { width: 1; height: 26 }

        SplashPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 46
            width: height * 4
            source: Theme.dark ? "qrc:/ploq/brand/LaunchPowered-dark.svg" : "qrc:/ploq/brand/LaunchPowered.svg"
            preserveAspectFit: true
        }

        // The flexible spacers share what the fixed pieces leave.
        Item {
            id: flexTop
            width: 1
            height: launch.flexibleSpace
        }

        SplashPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 82
            height: 82
            source: "qrc:/ploq/brand/LaunchLogo.svg"
            preserveAspectFit: true
        }

        Item { width: 1; height: 22 }

        GradientText {
            id: title
            objectName: "launchTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("Ploq: AI Chatbot")
            font.family: Theme.fontBold
            font.weight: Font.Bold
            font.pixelSize: Theme.typeDisplay
            colors: [Theme.brandGradient1, Theme.brandGradient2, Theme.brandGradient3, Theme.brandGradient4,
                Theme.brandGradient5]
            stops: Theme.brandStopLocations
        }

        Item { width: 1; height: 8 }

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, launch.width - 48)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t("Your Smart AI Companion For Search, Analysis & More.")
            textStyle: AppText.Callout
            color: Theme.customLabelColor
        }

        Item { width: 1; height: launch.flexibleSpace }

        // The indeterminate progress indicator.
        LaunchSpinner {
            objectName: "launchSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            running: launch.visible
        }

        Item { width: 1; height: launch.flexibleSpace }

        Row {
            id: modelRow
            objectName: "launchModelRow"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: launch.modelSpacing

            Repeater {
                model: launch.models

                Row {
                    id: modelItem
                    required property string modelData
                    // Between a model's picture and its name.
                    readonly property int iconSpacing: 7
                    spacing: modelItem.iconSpacing

                    SplashPicture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        source: "qrc:/ploq/brand/GeminiLogoSplash.svg"
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t(modelItem.modelData)
                        textStyle: AppText.Headline
                        weight: Font.Normal
                        color: Theme.customLabelColor
                    }
                }
            }
        }

        Item { width: 1; height: 22 }
    }

    // Height of each of the three flexible spacers.
    readonly property real flexibleSpace: Math.max(0, (height - 26 - 46 - 82 - 22 - title.implicitHeight - 8
                                                       - 20 - 32 - modelRow.height - 22) / 3)
}
