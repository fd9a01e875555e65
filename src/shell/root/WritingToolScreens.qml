import QtQuick
import Ploq.Chat
import Ploq.Shell

// The writing tools in the tool layer: the screen of the selected tool, made
// when it is first chosen and dropped when another is.
Item {
    id: root

    required property MainAppView mainAppView
    readonly property int tab: mainAppView.navigation.selectedTab

    anchors.fill: parent
    Component.onCompleted: {
        const services = {mainAppView: root.mainAppView};
        businessName.setSource("BusinessNameToolScreen.qml", services);
        humanizer.setSource("HumanizerToolScreen.qml", services);
        docGenerator.setSource("DocGeneratorToolScreen.qml", services);
        password.setSource("PasswordToolScreen.qml", services);
        imageGenerator.setSource("ImageGeneratorToolScreen.qml", services);
    }

    Loader {
        id: businessName
        objectName: "businessNameLoader"
        anchors.fill: parent
        active: root.tab === NavigationState.AIBusinessName
    }
    Loader {
        id: humanizer
        objectName: "humanizerLoader"
        anchors.fill: parent
        active: root.tab === NavigationState.AIHumanizer
    }
    Loader {
        id: docGenerator
        objectName: "docGeneratorLoader"
        anchors.fill: parent
        active: root.tab === NavigationState.AIDocGenerator
    }
    Loader {
        id: imageGenerator
        objectName: "imageGeneratorLoader"
        anchors.fill: parent
        active: root.tab === NavigationState.AIImageGenerator
    }
    Loader {
        id: password
        objectName: "passwordLoader"
        anchors.fill: parent
        active: root.tab === NavigationState.PasswordGenerator
    }
}
