// States of the tool catalogue: the explore screen (also with a card under
// the pointer), a tool page with its chips revealed, the trending tools, and
// the plant photo sheet, waiting and after a refused drop.
#include "shoot.h"

#include "catalogue/toolcatalogueviewmodel.h"
#include "chat/home/homescreenviewmodel.h"
#include "common/settings.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// Cards and chips are made by repeaters, which leave them out of the object
// tree: search the items.
QQuickItem *findItem(Shoot &shoot, const QString &name)
{
    // Searches breadth first, so of several items with the same name the one nearest the root is
    // returned. Visibility is not checked.
    QList<QQuickItem *> pending {shoot.window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

void prepare(ShootSetup &setup)
{
    // Marks the disclaimer as already shown, so that it is not due when the window opens.
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
}

bool openExplore(Shoot &shoot)
{
    shoot.view()->navigation()->setOnExplorePloqs(true);
    // One known card stands for the whole catalogue: once its item exists, the screen has been
    // built. The name has to match a tool in the catalogue.
    return shoot.waitFor([&] { return findItem(shoot, QStringLiteral("toolCard_Email Assistant")) != nullptr; });
}

bool openPlantSheet(Shoot &shoot)
{
    shoot.view()->navigation()->setIsPresentPlantCareView(true);
    const bool open = shoot.waitFor([&] { return shoot.find(QStringLiteral("plantDropArea")) != nullptr; });
    // The sheet's opening fade.
    shoot.wait(400);
    return open;
}

} // namespace

PLOQ_SHOOT_STATE(explore, "explore", "The explore screen with the whole tool catalogue", prepare, [](Shoot &shoot) {
    if (!openExplore(shoot))
        return false;
    // Time for the screen to come to rest after the first card appears.
    shoot.wait(300);
    return true;
});

PLOQ_SHOOT_STATE(exploreHover, "explore-hover", "The explore screen with the pointer over a card", prepare,
                 [](Shoot &shoot) {
                     if (!openExplore(shoot))
                         return false;
                     shoot.wait(200);
                     QQuickItem *card = findItem(shoot, QStringLiteral("toolCard_Summarizer"));
                     // Checked on its own, as openExplore() has waited for a different card.
                     if (!card)
                         return false;
                     // Mouse events take window coordinates. A card of 200 by 120 whose corner is
                     // at (300, 160) in the scene is hovered at (400, 220).
                     const QPointF centre = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
                     QTest::mouseMove(shoot.window(), centre.toPoint());
                     // The hover look eases in over 0.25 s.
                     shoot.wait(500);
                     // The card itself confirms the hover, so the state fails if the pointer did
                     // not reach it.
                     return card->property("hovered").toBool();
                 });

PLOQ_SHOOT_STATE(toolPage, "tool-page", "A tool page with its chips revealed", prepare, [](Shoot &shoot) {
    if (!openExplore(shoot))
        return false;
    shoot.view()->toolCatalogue()->chooseTool(0, 0);
    // The chip's item may exist before it is fully shown, so this wait covers its creation and the
    // one below its reveal.
    if (!shoot.waitFor([&] { return findItem(shoot, QStringLiteral("toolPromptChip_2")) != nullptr; }))
        return false;
    // The last chip is in place 0.2 + 0.4 s after the list shows.
    shoot.wait(1200);
    // Full opacity shows that the reveal has ended; a chip still fading in fails the state.
    return findItem(shoot, QStringLiteral("toolPromptChip_2"))->opacity() >= 1.0;
});

PLOQ_SHOOT_STATE(trending, "trending", "The trending tools", prepare, [](Shoot &shoot) {
    // Set directly on the navigation, without going through the explore screen first.
    shoot.view()->navigation()->setTrendingTools(true);
    if (!shoot.waitFor([&] { return findItem(shoot, QStringLiteral("trendingCard_Plant Care")) != nullptr; }))
        return false;
    shoot.wait(300);
    return true;
});

// Wrapped in a lambda, although openPlantSheet() has the right signature, to match the other
// states.
PLOQ_SHOOT_STATE(plantSheet, "plant-sheet", "The plant photo sheet, waiting for a photo", prepare,
                 [](Shoot &shoot) { return openPlantSheet(shoot); });

PLOQ_SHOOT_STATE(plantSheetError, "plant-sheet-error", "The plant photo sheet after a JPEG was dropped", prepare,
                 [](Shoot &shoot) {
                     if (!openPlantSheet(shoot))
                         return false;
                     const QString jpeg = QDir::temp().filePath(QStringLiteral("ploq-shoot-photo.jpg"));
                     QFile file(jpeg);
                     // Four bytes are enough for the state, which needs a file to drop and not a
                     // picture. A short or failed write ends it here.
                     if (!file.open(QIODevice::WriteOnly) || file.write("jpeg") != 4)
                         return false;
                     // Closed before the drop, so that the buffered bytes are on disk if the
                     // handler reads them.
                     file.close();
                     shoot.view()->homeScreenVM()->handleOnDrop({QUrl::fromLocalFile(jpeg)});
                     // Both must hold: the view model reports the wrong type, and the window has
                     // made the item that says so.
                     const bool shown = shoot.waitFor([&] {
                         return shoot.find(QStringLiteral("plantInvalidType")) != nullptr
                             && shoot.view()->homeScreenVM()->invalidPlantImageTypeError();
                     });
                     shoot.wait(100);
                     // Removed only after the waiting is over, and also when the error did not
                     // appear.
                     QFile::remove(jpeg);
                     return shown;
                 });
