import QtQuick
import Ploq.Chat
import Ploq.Shell

// The home screen's settings gear: opens and closes the panel over the home.
SettingView {
    id: gear

    readonly property NavigationState navigation: WindowServices.mainAppView ? WindowServices.mainAppView.navigation : null

    onToggleRequested: gear.navigation.isShownPopOver = !gear.navigation.isShownPopOver
}
