import QtQuick
import Ploq.Chat
import Ploq.Design
import Ploq.Imagegen
import Ploq.Shell

// An image session in the result layer: the session chosen in the sidebar or
// the one just generated (only that one has a back action).
GeneratedImageView {
    id: screen

    required property MainAppView mainAppView
    readonly property ChatSession session: screen.mainAppView.navigation.selectedImageSession

    objectName: "imageResultScreen"
    anchors.fill: parent
    presenter: shown
    title: screen.session && screen.session.isUsable && screen.session.firstTitle.length > 0
           ? screen.session.firstTitle : Tr.t("Chat")
    hasBackAction: screen.mainAppView.showsJustGeneratedImage
    onBackRequested: screen.mainAppView.backFromImageResult()
    onRecreateRequested: screen.mainAppView.recreateImage(screen.session)

    GeneratedImagePresenter {
        id: shown
        session: screen.session
        language: Localizer.language
    }
}
