// States of the image generator: the generator with a style and a preset
// chosen, a run under way, the stored result, and a failed run's alert.
#include "shoot.h"

#include "common/localization.h"
#include "common/settings.h"
#include "imagegen/viewmodel/aiimagenerationviewmodel.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"

#include "standin.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace {
using Tab = NavigationState::SideBarType;

void prepare(ShootSetup &setup)
{
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
}

// The generator with a prompt (an example in the shown language), a style and a preset.
AIImagenerationViewModel *openGenerator(Shoot &shoot)
{
    shoot.view()->navigation()->setSelectedTab(Tab::AIImageGenerator);
    if (!shoot.waitFor([&] { return shoot.find(QStringLiteral("imageGeneratorScreen")) != nullptr; }))
        return nullptr;
    AIImagenerationViewModel *vm = shoot.view()->aiImageGenerationVM();
    const QString language = shoot.app->settings()->selectedLanguage();
    vm->setPrompt(ploq::localized(AIImagenerationViewModel::surprisePrompts().at(9), language));
    vm->setSelectedStyleIndex(4);
    vm->setSelectedAspectRatioIndex(1);
    return vm;
}

// The generator's pending result and the result screen each hold an item of
// the same name: any one of them on screen will do.
bool visible(Shoot &shoot, const QString &name)
{
    QQuickWindow *window = shoot.window();
    if (!window)
        return false;
    QList<QQuickItem *> items = window->findChildren<QQuickItem *>(name);
    items += window->contentItem()->findChildren<QQuickItem *>(name);
    return std::any_of(items.cbegin(), items.cend(), [](QQuickItem *item) { return item->isVisible(); });
}
}

PLOQ_SHOOT_STATE(imageGenerator, "image-generator", "The image generator with a prompt, a style and a preset chosen",
                 prepare, [](Shoot &shoot) {
                     if (!openGenerator(shoot))
                         return false;
                     shoot.wait(400);
                     return true;
                 });

PLOQ_SHOOT_STATE(imageGenerating, "image-generating", "A run under way: the pending result with its loader", prepare,
                 [](Shoot &shoot) {
                     AIImagenerationViewModel *vm = openGenerator(shoot);
                     if (!vm)
                         return false;
                     // The image path holds its reply, so the shot catches the run.
                     shoot.standIn->pushFault({{"stall", 30}}, QStringLiteral("image"));
                     vm->handleGeneration();
                     if (!shoot.waitFor([&] { return visible(shoot, QStringLiteral("generationLoader")); }))
                         return false;
                     shoot.wait(300);
                     return true;
                 });

PLOQ_SHOOT_STATE(imageResult, "image-result", "A stored image session shown after its run", prepare, [](Shoot &shoot) {
    AIImagenerationViewModel *vm = openGenerator(shoot);
    if (!vm)
        return false;
    vm->handleGeneration();
    if (!shoot.waitFor([&] { return visible(shoot, QStringLiteral("imageResultScreen")); }, 30000))
        return false;
    if (!shoot.waitFor([&] { return visible(shoot, QStringLiteral("imagePreview")); }, 10000))
        return false;
    shoot.wait(300);
    return true;
});

PLOQ_SHOOT_STATE(imageFailedAlert, "image-failed-alert", "A failed run: the fixed error alert over the kept inputs",
                 prepare, [](Shoot &shoot) {
                     AIImagenerationViewModel *vm = openGenerator(shoot);
                     if (!vm)
                         return false;
                     shoot.standIn->pushFault({{"status", 429}, {"body", "slow down"}}, QStringLiteral("image"));
                     vm->handleGeneration();
                     if (!shoot.waitFor([&] { return vm->hasGenerationError() && !vm->hasPendingResult(); }, 30000))
                         return false;
                     shoot.wait(500);
                     return true;
                 });
