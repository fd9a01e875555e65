import QtQuick
import Ploq.Shell

// A tool screen's settings gear: opens and closes the panel over the tool.
SettingView {
    onToggleRequested: {
        const navigation = WindowServices.mainAppView.navigation;
        navigation.toolSettingsShown = !navigation.toolSettingsShown;
    }
}
