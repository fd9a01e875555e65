import QtQuick
import Ploq.Writing

Item {
    id: root

    required property AIDocGeneratorViewModel docs
    required property AIHumanizerViewModel humanizer
    property PasswordGenerator generator: PasswordGenerator {
        selectedLength: 12
    }
    readonly property bool canDownload: root.docs.downloadableSession !== null
    readonly property int examples: root.humanizer.humanizerExamplePrompts.length
    property string firstCard: ""
    property string firstHeading: ""

    Instantiator {
        model: root.docs.categories
        delegate: QtObject {
            required property int index
            required property string heading
            required property var prompts

            Component.onCompleted: {
                if (index === 0) {
                    root.firstHeading = heading;
                    root.firstCard = prompts[0].shortText;
                }
            }
        }
    }

    Component.onCompleted: {
        root.generator.appear();
        root.docs.inputGenerateDocPrompt = "From QML";
    }
}
