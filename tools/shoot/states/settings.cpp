// States of the window's own panels: the data-use notice, the settings panel
// and the offline alert of the send path.
#include "shoot.h"

#include "chat/home/homescreenviewmodel.h"
#include "common/settings.h"
#include "navigation/navigationstate.h"
#include "shell/root/mainappview.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {
// Setup of the two states below that must not have the data-use notice lying over them. The notice
// state stores false itself instead.
void acknowledged(ShootSetup &setup)
{
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
}

// Searches the window's whole tree of QObject children, which also reaches objects that are not
// visual items. Gives null when nothing bears the name.
QObject *popup(Shoot &shoot, const QString &name)
{
    return shoot.window()->findChild<QObject *>(name);
}
}

PLOQ_SHOOT_STATE(
    notice, "notice", "The data-use notice of the first launch",
    [](ShootSetup &setup) { setup.settings->setValue(Settings::HasShownDisclaimer, false); },
    [](Shoot &shoot) {
        // A notice that is missing and one that is not open yet are treated alike: both keep the
        // wait going. The property is read by name, and an unknown one would convert to false.
        if (!shoot.waitFor(
                [&] {
                    QObject *notice = popup(shoot, QStringLiteral("dataUseNotice"));
                    return notice && notice->property("opened").toBool();
                },
                8000))
            return false;
        shoot.wait(300);
        return true;
    });

PLOQ_SHOOT_STATE(settings, "settings", "The settings panel in place of the chat", acknowledged, [](Shoot &shoot) {
    // The flag only asks for the panel. The wait for the named item confirms that it was really
    // created, and the 400 ms after it give the picture time to settle.
    shoot.view()->navigation()->setIsShownPopOver(true);
    if (!shoot.waitFor([&] { return shoot.find(QStringLiteral("homeSettingsPanel")) != nullptr; }))
        return false;
    shoot.wait(400);
    return true;
});

PLOQ_SHOOT_STATE(offlineAlert, "offline-alert", "The alert of a send without a network connection", acknowledged,
                 [](Shoot &shoot) {
                     // The text is only placed in the input field and never sent. The alert is
                     // raised through its flag, so the state needs no real loss of network.
                     shoot.view()->homeScreenVM()->setInputFieldText(QStringLiteral("What is the tallest mountain?"));
                     shoot.view()->navigation()->setInternetLostAlert(true);
                     shoot.wait(500);
                     return true;
                 });
