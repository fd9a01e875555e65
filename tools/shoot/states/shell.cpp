// States of the window itself: the splash, the empty window, and the notice
// of a chat store that cannot be opened.
#include "shoot.h"

#include "common/settings.h"
#include "shell/root/mainappview.h"

#include <QDir>
#include <QFile>

PLOQ_SHOOT_STATE(
    splash, "splash", "The launch splash",
    // The data-use notice comes after the splash, never over it.
    [](ShootSetup &setup) { setup.settings->setValue(Settings::HasShownDisclaimer, true); },
    [](Shoot &shoot) {
        // Back to the splash the window starts with.
        shoot.view()->navigation()->setShouldDisplayHomeView(false);
        return true;
    });

PLOQ_SHOOT_STATE(
    empty, "empty", "The window after the splash, with no chats",
    [](ShootSetup &setup) { setup.settings->setValue(Settings::HasShownDisclaimer, true); },
    [](Shoot &shoot) {
        if (!shoot.waitFor([&] { return shoot.find(QStringLiteral("homeSlot")) != nullptr; }))
            return false;
        // The greeting's second line types itself for about 1.25 s.
        shoot.wait(1600);
        return true;
    });

PLOQ_SHOOT_STATE(
    storeUnavailable, "store-unavailable", "A chat store file that is not a database",
    [](ShootSetup &setup) {
        setup.settings->setValue(Settings::HasShownDisclaimer, true);
        QDir().mkpath(setup.storeFolder);
        QFile file(QDir(setup.storeFolder).filePath(QStringLiteral("Marrowby2.sqlite")));
        if (file.open(QIODevice::WriteOnly))
            file.write("This is not an SQLite database, and Ploq must leave it alone.\n");
    },
    [](Shoot &shoot) {
        return shoot.waitFor([&] { return shoot.find(QStringLiteral("storeUnavailableNotice")) != nullptr; });
    });
