/*
 * Streams a document for a typed request, stores it, and decides which session may be downloaded.
 * A run raises the generating and loader flags, the first text lowers the loader, and success or
 * failure lowers both. Separately, a flag records whether the document on screen is the stored run
 * of the shown session. updateDownloadable() derives the offered session from that flag, the
 * generating flag and the session's state, so a change to any of them has to end in a call to it.
 */
#include "aidocgeneratorviewmodel.h"

#include "writing/run/toolsessions.h"

#include "common/logging.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/store/objectcontext.h"

#include <QFile>

// The same text goes with every run; the user's request travels separately as the question.
const QString AIDocGeneratorViewModel::Instructions = QStringLiteral(
    "You are an AI Document Generator built for a macOS app.\n\n"
    "Your job is to create clean, professional documents based on the user\u2019s request.\n\n"
    "You can generate items like:\n- Business proposals\n- Resumes\n- Meeting notes\n- Official documents\n\n"
    "Guidelines:\n- Keep tone formal and concise.\n- Use clear section titles and bullet points when helpful.\n"
    "- Focus only on the requested document.\n- No extra commentary.\n- No markdown formatting.\n"
    "- Output should be ready to copy or export.\n\nAlways return a professional formatted document.");

AIDocGeneratorViewModel::AIDocGeneratorViewModel(const ToolServices &services, QObject *parent,
                                                 const QString &cataloguePath)
    : WritingToolViewModel(services, ToolProfile::documents(), NavigationState::SideBarType::AIDocGenerator, parent)
{
    m_runner.setPlanProvider([this] { return m_selectedPlan; });
    // canGenerate() reads both the request text and the generating flag, so a change of either
    // must be passed on.
    for (auto signal :
         {&AIDocGeneratorViewModel::inputGenerateDocPromptChanged, &AIDocGeneratorViewModel::isGeneratingChanged})
        connect(this, signal, this, &WritingToolViewModel::canGenerateChanged);
    connect(&m_runner, &ToolRunner::answerUpdated, this, [this](const QString &fullAnswer) {
        setIsGeneratingLoader(false);
        // Each update carries the whole answer so far, so it replaces the shown text instead of
        // being appended.
        setGeneratedDoc(fullAnswer);
    });
    connect(&m_runner, &ToolRunner::runSucceeded, this, &AIDocGeneratorViewModel::onSucceeded);
    // The stored flag was lowered when the run started and stays down, so a partial document is
    // not offered for download.
    connect(&m_runner, &ToolRunner::runFailed, this, [this] {
        setIsGenerating(false);
        setIsGeneratingLoader(false);
    });
    // A deletion can make the offered session unusable without any setter here being called, so
    // the offer is worked out again.
    if (services.context)
        connect(services.context, &ObjectContext::sessionsDeleted, this, &AIDocGeneratorViewModel::updateDownloadable);

    loadPrompts(cataloguePath);

    if (services.catalog) {
        services.catalog->loadIfNeeded();
        if (!m_selectedPlan) {
            if (const auto model = services.catalog->defaultModel())
                setSelectedPlan(model->displayName);
        }
        // The chat's model list arriving later chooses the model while none is chosen.
        RemoteModelCatalog *catalog = services.catalog;
        // The connection outlives the first choice. Later lists change nothing while a plan is
        // set, but once the plan is cleared the next list picks the default again.
        connect(catalog, &RemoteModelCatalog::modelsChanged, this, [this, catalog] {
            if (m_selectedPlan)
                return;
            if (const auto model = catalog->defaultModel())
                setSelectedPlan(model->displayName);
        });
    }
}

// Replaces callbacks set earlier. resetDocGeneratedData() drops them, so they must be installed
// again after a reset.
void AIDocGeneratorViewModel::installGenerationCallbacks()
{
    setOnGenerationStarted([this] {
        emit generationStarted();
        showTabLater();
    });
    setOnGenerationCompleted([this](ChatSession *session) {
        emit generationCompleted(session);
        reopenLater(session);
    });
}

bool AIDocGeneratorViewModel::canGenerate() const
{
    // Unlike a check of the text alone, this turns false during a run, so the action is disabled
    // until the run ends.
    return !m_inputGenerateDocPrompt.trimmed().isEmpty() && !m_isGenerating;
}

void AIDocGeneratorViewModel::startRun()
{
    showTab();
    sendPromptAIDocGenerator();
}

void AIDocGeneratorViewModel::clearShownRun()
{
    // With no document on screen, a request still being typed is kept.
    if (!m_generatedDoc.isEmpty())
        resetDocGeneratedData();
}

void AIDocGeneratorViewModel::currentSessionReplaced()
{
    // Another session shown: the document on screen is not its stored run.
    setShownRunStored(false);
}

void AIDocGeneratorViewModel::loadPrompts(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        ploq::consoleLine(QStringLiteral("Error loading JSON file: ") + file.errorString());
        return;
    }
    QString error;
    // Decoded into a local value first, so the model is reset only with a complete catalogue.
    const auto decoded = AIDocPromptsModel::decodeCatalogue(file.readAll(), &error);
    if (!decoded) {
        ploq::consoleLine(QStringLiteral("Error loading JSON file: ") + error);
        return;
    }
    m_categories.setCategories(*decoded);
}

// Returns the screen to its empty state: request, document, flags, session, title and both
// callbacks go. The selected plan and the prompt catalogue stay.
void AIDocGeneratorViewModel::resetDocGeneratedData()
{
    m_runner.cancelTitleRequest();
    setInputGenerateDocPrompt(QString());
    setGeneratedDoc(QString());
    setIsGenerating(false);
    setIsGeneratingLoader(false);
    setCurrentChatSession(nullptr);
    m_runner.supersede();
    m_onGenerationStarted = nullptr;
    m_onGenerationCompleted = nullptr;
    m_runner.setTitle(QString());
    // Comes after the session is dropped, and the recalculation it triggers then ends with no
    // session on offer.
    setShownRunStored(false);
}

void AIDocGeneratorViewModel::cancelGeneration()
{
    // The text received so far stays visible, but the stored flag has been down since the run
    // began, so it cannot be downloaded.
    m_runner.cancel();
    setIsGenerating(false);
    setIsGeneratingLoader(false);
}

void AIDocGeneratorViewModel::sendPromptAIDocGenerator()
{
    if (m_isGenerating)
        return;
    setIsGenerating(true);
    setIsGeneratingLoader(true);
    // The previous document stays until the new run's first text replaces it,
    // but it is no longer what the downloads would save.
    setShownRunStored(false);
    // Called with both flags already up, so a callback that looks at the state sees a running
    // generation.
    if (m_onGenerationStarted)
        m_onGenerationStarted();
    // The title request and the answer must belong to the same session, so both get the one
    // returned here.
    ChatSession *session = m_runner.beginRun();
    m_runner.requestTitleIfNeeded(m_inputGenerateDocPrompt, session);
    m_runner.send(m_inputGenerateDocPrompt, Instructions, session);
}

void AIDocGeneratorViewModel::onSucceeded(ChatSession *session, const QString &question, const QString &answer)
{
    // Stored before the flags drop and the download is offered, so nobody is shown a finished run
    // that has not been stored.
    m_runner.storeRun(session, question, answer);
    setIsGenerating(false);
    setIsGeneratingLoader(false);
    m_runner.clearGeneratingSession();
    // The user may have opened another session during the run. The result is then stored in its
    // own session, and the one on screen is not offered for it.
    setShownRunStored(session && session->isUsable() && session == currentChatSession());
    // Last, so the callback sees the final flags and download state.
    if (m_onGenerationCompleted)
        m_onGenerationCompleted(session);
}

void AIDocGeneratorViewModel::loadSessionMessages(ChatSession *chatSession)
{
    // Must come before the stored flag is raised below, because currentSessionReplaced() lowers
    // that flag.
    setCurrentChatSession(chatSession);
    const toolsessions::LastRun last = toolsessions::lastRun(chatSession, m_runner.profile());
    if (last.question)
        setInputGenerateDocPrompt(*last.question);
    // Without a stored answer the old document stays on screen and the stored flag is not raised.
    if (last.answer) {
        setGeneratedDoc(*last.answer);
        setShownRunStored(true);
    }
}

void AIDocGeneratorViewModel::setShownRunStored(bool stored)
{
    m_shownRunStored = stored;
    // Recalculated even when the flag keeps its value, because the current session may have
    // changed under it.
    updateDownloadable();
}

void AIDocGeneratorViewModel::updateDownloadable()
{
    ChatSession *session = currentChatSession();
    // All four conditions must hold. After a successful run the generating flag drops first and
    // the result is still null; once the stored flag rises the session is offered, with a single
    // change signal.
    ChatSession *offered = (m_shownRunStored && !m_isGenerating && session && session->isUsable()) ? session : nullptr;
    if (m_downloadableSession == offered)
        return;
    m_downloadableSession = offered;
    emit downloadableSessionChanged();
}

void AIDocGeneratorViewModel::setInputGenerateDocPrompt(const QString &text)
{
    if (m_inputGenerateDocPrompt == text)
        return;
    m_inputGenerateDocPrompt = text;
    emit inputGenerateDocPromptChanged();
}

void AIDocGeneratorViewModel::setGeneratedDoc(const QString &text)
{
    if (m_generatedDoc == text)
        return;
    m_generatedDoc = text;
    emit generatedDocChanged();
}

void AIDocGeneratorViewModel::setSelectedPlan(const std::optional<QString> &plan)
{
    if (m_selectedPlan == plan)
        return;
    m_selectedPlan = plan;
    emit selectedPlanChanged();
}

void AIDocGeneratorViewModel::setIsGenerating(bool on)
{
    if (m_isGenerating == on)
        return;
    m_isGenerating = on;
    emit isGeneratingChanged();
    // The generating flag is part of the download condition, so it must be set before this call.
    updateDownloadable();
}

void AIDocGeneratorViewModel::setIsGeneratingLoader(bool on)
{
    // Streaming calls this with false on every update; only the first one gets past this check and
    // emits.
    if (m_isGeneratingLoader == on)
        return;
    m_isGeneratingLoader = on;
    emit isGeneratingLoaderChanged();
}
