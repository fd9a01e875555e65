import QtQuick
import Ploq.Shell

// The settings panel as every screen shows it, wired to the window's services.
YourSettingsView {
    id: panel

    readonly property MainAppView mainAppView: WindowServices.mainAppView

    launchAtLoginEnabled: !!panel.mainAppView && !!panel.mainAppView.launchAtLogin
                          && panel.mainAppView.launchAtLogin.isEnabled
    privacyPolicyURL: panel.mainAppView && panel.mainAppView.supportLinks
                      ? panel.mainAppView.supportLinks.privacyPolicyURL : ""
    termsOfServiceURL: panel.mainAppView && panel.mainAppView.supportLinks
                       ? panel.mainAppView.supportLinks.termsOfServiceURL : ""
    productPageURL: panel.mainAppView && panel.mainAppView.supportLinks
                    ? panel.mainAppView.supportLinks.productPageURL : ""
    onHelpRequested: panel.mainAppView.openMailComposer()
    onLaunchAtLoginToggled: on => panel.mainAppView.setLaunchAtLogin(on)
}
