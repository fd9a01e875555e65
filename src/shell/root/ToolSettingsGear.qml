import QtQuick
import Ploq.Shell

// A tool screen's settings gear: opens and closes the panel over the tool.
SettingView {
    onToggleRequested: WindowServices.toolPopOverShown = !WindowServices.toolPopOverShown
}
