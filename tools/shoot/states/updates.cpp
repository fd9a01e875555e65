// States of the update button and the update pop-up, driven through the
// update manager's engine as the real one would report.
#include "shoot.h"

#include "common/settings.h"
#include "updates/manager/appupdatemanager.h"

#include <QQuickItem>

using namespace ploq::updates;

namespace {
void acknowledged(ShootSetup &setup)
{
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
}

// Asks whether a manager is installed before touching the instance, and gives null otherwise.
// Callers go through found() first, which turns that null into a failed state.
UpdaterEngine *engine()
{
    return AppUpdateManager::isInstalled() ? AppUpdateManager::instance()->engine() : nullptr;
}

// A found update being fetched silently.
bool found(const QString &version)
{
    UpdaterEngine *e = engine();
    if (!e)
        return false;
    // The signals below keep the order of a real run: the update is found, its download starts,
    // then the length is announced. The reply passed along is empty, so whatever choice the
    // manager makes goes nowhere and no real download follows.
    const UpdateItem item {version, version, false};
    emit e->validUpdateFound(item);
    emit e->updateFound(item, {false, UpdateSessionInfo::StageNotDownloaded}, [](UpdateChoice) {});
    emit e->downloadStarted();
    emit e->expectedDownloadLength(1000);
    return true;
}

// Existing is not enough: the item must also be visible, since a hidden button can be found by
// name too. The extra 600 ms let it come to rest before the shot.
bool settle(Shoot &shoot, const QString &objectName)
{
    if (!shoot.waitFor([&] {
            QQuickItem *item = shoot.find(objectName);
            return item && item->isVisible();
        }))
        return false;
    shoot.wait(600);
    return true;
}
}

PLOQ_SHOOT_STATE(updateButtonDownloading, "update-button-downloading",
                 "The update button while a requested download runs", acknowledged, [](Shoot &shoot) {
                     if (!found(QStringLiteral("1.4.0")))
                         return false;
                     // The action needs the update that found() has just reported, so it must come
                     // after it.
                     AppUpdateManager::instance()->performPrimaryAction();
                     // found() announced 1000 bytes, so 427 stand for 42.7 percent of the
                     // download.
                     emit engine()->downloadDataReceived(427);
                     return settle(shoot, QStringLiteral("updateAppButton"));
                 });

PLOQ_SHOOT_STATE(updatePopupOptional, "update-popup-optional", "The update pop-up offering a new version", acknowledged,
                 [](Shoot &shoot) {
                     // No update is reported in this state. The pop-up is asked for directly, and
                     // its "not now" button is the sign that the optional form is on screen.
                     AppUpdateManager::instance()->setIsPopupRequested(true);
                     return settle(shoot, QStringLiteral("notNowButton"));
                 });

PLOQ_SHOOT_STATE(updatePopupRequired, "update-popup-required", "The update pop-up when the version is required",
                 acknowledged, [](Shoot &shoot) {
                     // The requirement is applied before the update is reported, and both name
                     // version 9.0.
                     AppUpdateManager::instance()->applyForceUpdate({true, QStringLiteral("9.0"), {}});
                     if (!found(QStringLiteral("9.0")))
                         return false;
                     return settle(shoot, QStringLiteral("updateNowButton"));
                 });

PLOQ_SHOOT_STATE(updateFailed, "update-failed", "The update button after a refused update", acknowledged,
                 [](Shoot &shoot) {
                     if (!found(QStringLiteral("1.4.0")))
                         return false;
                     // The error arrives while the download begun by found() is still open. The
                     // acknowledgement is an empty function, because nothing here waits for it.
                     emit engine()->updaterError(QStringLiteral("refused: the archive's signature does not match"),
                                                 [] {});
                     return settle(shoot, QStringLiteral("updateAppButton"));
                 });
