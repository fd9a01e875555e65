// States of the writing tools: the document generator and its result, the
// humanizer, the business-name form and result, the password generator.
#include "shoot.h"

#include "common/localization.h"
#include "common/settings.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"

#include "standin.h"

#include <QJsonObject>
#include <QQuickItem>

namespace {
using Tab = NavigationState::SideBarType;

void prepare(ShootSetup &setup)
{
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
}

// Selecting the tab only requests the tool; the wait confirms that its screen exists. The states
// below call this before they touch a view model, and fail at once if the screen does not come.
bool openTool(Shoot &shoot, Tab tab, const QString &screen)
{
    shoot.view()->navigation()->setSelectedTab(tab);
    return shoot.waitFor([&] { return shoot.find(screen) != nullptr; });
}
}

PLOQ_SHOOT_STATE(docGenerator, "doc-generator", "The document generator with its catalogue and a chosen card", prepare,
                 [](Shoot &shoot) {
                     if (!openTool(shoot, Tab::AIDocGenerator, QStringLiteral("docGeneratorScreen")))
                         return false;
                     AIDocGeneratorViewModel *docs = shoot.view()->aiDocGeneratorVM();
                     // first() must not be called on an empty list, so the categories and the
                     // prompts of the first one are checked from left to right. The call below
                     // uses exactly this first prompt.
                     if (docs->categories().isEmpty() || docs->categories().first().prompts.isEmpty())
                         return false;
                     // As a click on the first card does: its prompt in the shown language.
                     const QString language = shoot.app->settings()->selectedLanguage();
                     docs->setInputGenerateDocPrompt(
                         ploq::localized(docs->categories().first().prompts.first().longText, language));
                     shoot.wait(300);
                     return true;
                 });

PLOQ_SHOOT_STATE(docResult, "doc-result",
                 "A generated document while it streams (set PLOQ_SHOOT_FINISHED=1 for the stored run)", prepare,
                 [](Shoot &shoot) {
                     if (!openTool(shoot, Tab::AIDocGenerator, QStringLiteral("docGeneratorScreen")))
                         return false;
                     AIDocGeneratorViewModel *docs = shoot.view()->aiDocGeneratorVM();
                     // The prompt is set before the run is sent, as sendPromptAIDocGenerator takes
                     // no text of its own.
                     docs->setInputGenerateDocPrompt(
                         QStringLiteral("Write a short project plan for a small bakery website."));
                     // Only the variable's presence counts. Setting it to 0, or to nothing, also
                     // selects the finished run.
                     const bool finished = qEnvironmentVariableIsSet("PLOQ_SHOOT_FINISHED");
                     // Streaming: slow pieces, so the shot catches the run before its end.
                     if (!finished)
                         shoot.standIn->setOptions({{"pieceDelay", 0.15}, {"pieceSize", 12}});
                     docs->sendPromptAIDocGenerator();
                     if (finished)
                         return shoot.waitFor([&] { return docs->downloadableSession() != nullptr; }, 30000);
                     // Enough text to fill part of the page, yet taken mid-run. If the pieces are
                     // counted in characters, 16 of them give 192 and the 17th gives 204, the
                     // first length above 200.
                     return shoot.waitFor([&] { return docs->generatedDoc().size() > 200; }, 30000);
                 });

PLOQ_SHOOT_STATE(humanizer, "humanizer", "The humanizer after a run", prepare, [](Shoot &shoot) {
    if (!openTool(shoot, Tab::AIHumanizer, QStringLiteral("humanizerScreen")))
        return false;
    AIHumanizerViewModel *humanizer = shoot.view()->aiHumanizerVM();
    humanizer->setInputTextHumanizer(QStringLiteral(
        "Artificial intelligence has significantly transformed numerous industries by enabling automation."));
    humanizer->sendHumanizerPrompt();
    // Both conditions are needed. Before the run begins nothing is being generated, but the text
    // is still empty; during the run there may be text, but it is not complete.
    return shoot.waitFor([&] { return !humanizer->isGeneratingResponse() && !humanizer->humanizedText().isEmpty(); },
                         30000);
});

PLOQ_SHOOT_STATE(businessName, "business-name", "The business-name form, filled in", prepare, [](Shoot &shoot) {
    if (!openTool(shoot, Tab::AIBusinessName, QStringLiteral("businessNameScreen")))
        return false;
    AIBusinessNameViewModel *business = shoot.view()->aiBusinessNameVM();
    // The fields are filled through the view model and generateName is not called, so the shot
    // shows the form before any request.
    business->setBusinessType(QStringLiteral("Artisan bakery"));
    business->setKeywordsText(QStringLiteral("bread, morning, warm"));
    business->setSelectedTone(QStringLiteral("Exciting"));
    shoot.wait(200);
    return true;
});

PLOQ_SHOOT_STATE(businessResult, "business-result", "A generated business name", prepare, [](Shoot &shoot) {
    if (!openTool(shoot, Tab::AIBusinessName, QStringLiteral("businessNameScreen")))
        return false;
    AIBusinessNameViewModel *business = shoot.view()->aiBusinessNameVM();
    // Only the business type is set for this run; keywords and tone keep the values the view model
    // starts with.
    business->setBusinessType(QStringLiteral("Artisan bakery"));
    business->generateName();
    // As with the humanizer, an idle state alone would also be true before the run has begun, so a
    // name must be there as well.
    return shoot.waitFor([&] { return !business->isGenerating() && !business->generatedName().isEmpty(); }, 30000);
});

PLOQ_SHOOT_STATE(password, "password", "The password generator", prepare, [](Shoot &shoot) {
    if (!openTool(shoot, Tab::PasswordGenerator, QStringLiteral("passwordScreen")))
        return false;
    // The screen is shown as it opens, without any input. The pause only lets it finish drawing.
    shoot.wait(300);
    return true;
});
