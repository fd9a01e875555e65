// States of the chat screen's extras: the math tutor, the model picker's
// popover and the export-format popover.
#include "shoot.h"

#include "chat/home/homescreenviewmodel.h"
#include "chat/modelpicker/modelpicker.h"
#include "common/settings.h"
#include "engine/chat/remotemodelcatalog.h"
#include "navigation/navigationstate.h"
#include "shell/root/mainappview.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Returns the first visible match, testing an item before its children; the caller must pass a
// non-null item.
QQuickItem *findShown(QQuickItem *item, const QString &name)
{
    // A hidden item ends the search of its branch. Nothing is missed by this, since isVisible() in
    // Qt Quick is also false for the children of a hidden parent.
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findShown(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *shown(Shoot &shoot, const QString &name)
{
    // Popups are covered too, because their overlay sits below the window's content item.
    return findShown(shoot.window()->contentItem(), name);
}

void acknowledged(ShootSetup &setup)
{
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
}

bool modelsLoaded(Shoot &shoot)
{
    // The states below call this first, so that they do not act on a screen whose model list is
    // still empty. It gives up and returns false when the catalog stays empty until the limit.
    return shoot.waitFor([&] { return !shoot.view()->catalog()->models().isEmpty(); }, 10000);
}

} // namespace

PLOQ_SHOOT_STATE(mathTutor, "math-tutor", "The math tutor with its prompts revealed and one chosen", acknowledged,
                 [](Shoot &shoot) {
                     if (!modelsLoaded(shoot))
                         return false;
                     shoot.view()->navigation()->setIsShownMathTutor(true);
                     // The fifth row on screen shows that the reveal is under way; the fixed pause
                     // after it covers the remaining rows.
                     if (!shoot.waitFor([&] { return shown(shoot, QStringLiteral("mathTutorRow_4")) != nullptr; }))
                         return false;
                     // All twelve rows in, then the fifth chosen.
                     shoot.wait(2800);
                     QQuickItem *view = shown(shoot, QStringLiteral("mathTutorView"));
                     // The view is fetched only after the pause, and a missing view or a property
                     // of another type both end as null, caught by the next test.
                     QObject *tutor = view ? view->property("tutor").value<QObject *>() : nullptr;
                     if (!tutor)
                         return false;
                     // The index counts from zero, so 4 is the fifth prompt, the same row as
                     // mathTutorRow_4 above.
                     QMetaObject::invokeMethod(tutor, "choose", Q_ARG(int, 4));
                     shoot.wait(300);
                     return true;
                 });

PLOQ_SHOOT_STATE(modelPicker, "model-picker", "The model button's Trending Models popover", acknowledged,
                 [](Shoot &shoot) {
                     if (!modelsLoaded(shoot))
                         return false;
                     if (!shoot.waitFor([&] { return shown(shoot, QStringLiteral("modelButton")) != nullptr; }))
                         return false;
                     // The picker is a QObject below the button rather than an item on screen, so
                     // it is found by type and not by name.
                     auto *picker = shown(shoot, QStringLiteral("modelButton"))->findChild<ModelPicker *>();
                     if (!picker)
                         return false;
                     // Toggling opens the popover only because it starts closed; a second call
                     // would close it again.
                     picker->toggle();
                     shoot.wait(400);
                     // A row inside the popover is the proof that it opened, as toggle() reports
                     // nothing that is checked here.
                     return shown(shoot, QStringLiteral("selectPlanRow")) != nullptr;
                 });

PLOQ_SHOOT_STATE(exportPopover, "export-popover", "The export-format popover over an answered chat", acknowledged,
                 [](Shoot &shoot) {
                     if (!modelsLoaded(shoot))
                         return false;
                     HomeScreenViewModel *vm = shoot.view()->homeScreenVM();
                     const QString question = QStringLiteral("Give me three tips for a tidy desk.");
                     vm->setInputFieldText(question);
                     // The question is passed directly as well as placed in the field, so no key
                     // press or focus is involved. The second argument stays empty here, while
                     // tableMath passes an instruction.
                     vm->sendPromptAPIGemini(question, QString());
                     if (!shoot.waitFor([&] { return !vm->isAnyResponseGenerating(); }, 20000))
                         return false;
                     // The export button is awaited separately, since the end of the response does
                     // not mean that the screen has already been updated.
                     if (!shoot.waitFor([&] { return shown(shoot, QStringLiteral("exportChatButton")) != nullptr; }))
                         return false;
                     QQuickItem *button = shown(shoot, QStringLiteral("exportChatButton"));
                     QMetaObject::invokeMethod(button, "clicked");
                     shoot.wait(400);
                     // The click's result is not checked, so a visible button from inside the
                     // popover decides whether the state succeeded.
                     return shown(shoot, QStringLiteral("saveAsButton")) != nullptr;
                 });
