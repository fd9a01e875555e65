/*
 * Rewrites a pasted text through the runner and shows the result as it streams in.
 * sendHumanizerPrompt() clears the old result, raises the two flags and sends the text with fixed
 * instructions; the runner's signals then fill in the result, and success stores it. The loader
 * flag covers only the wait for the first text, while the response flag covers the whole run.
 * Reopening a stored session sets the session at once but fills in the texts later, through the
 * event loop.
 */
#include "aihumanizerviewmodel.h"

#include "writing/run/toolsessions.h"

#include "engine/chat/remotemodelcatalog.h"

const QString AIHumanizerViewModel::Instructions = QStringLiteral(
    "You are an AI Humanizer.\n\nRewrite the provided text to sound:\n- Natural\n- Human-like\n- Conversational\n"
    "- Engaging\n- Clear and authentic\n\nKeep the original meaning intact while improving readability and flow.");

const QStringList AIHumanizerViewModel::ExamplePrompts = {
    QStringLiteral("Rewrite this text [Our company provides efficient solutions that improve workflow and productivity "
                   "across multiple platforms.] to sound more natural, clear, and human while preserving the original "
                   "meaning."),
    QStringLiteral("Humanize the content [The application includes advanced features that improve user interaction and "
                   "create a seamless experience.] by improving readability, tone, and flow without changing the "
                   "message."),
    QStringLiteral("Make this text [Thank you for your patience while our team works on resolving the issue as quickly "
                   "as possible.] sound less robotic and more conversational, professional, and engaging."),
    QStringLiteral("Refine the following text [The meeting was held to review project updates, assess progress, and "
                   "identify areas needing attention.] feel authentic, fluent, and easy to read."),
    QStringLiteral("Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware "
                   "responses.] into natural, professional, and reader-friendly language."),
};

AIHumanizerViewModel::AIHumanizerViewModel(const ToolServices &services, QObject *parent)
    : WritingToolViewModel(services, ToolProfile::humanizer(), NavigationState::SideBarType::AIHumanizer, parent)
{
    // Read through the function whenever the runner asks, so a later choice of plan needs no
    // further wiring.
    m_runner.setPlanProvider([this] { return m_selectedPlan; });
    // The first text ends the waiting state; every update brings the full answer and replaces the
    // shown one.
    connect(&m_runner, &ToolRunner::answerUpdated, this, [this](const QString &fullAnswer) {
        setIsGeneratingLoader(false);
        setHumanizedText(fullAnswer);
    });
    connect(&m_runner, &ToolRunner::runSucceeded, this, &AIHumanizerViewModel::onSucceeded);
    // Input and partial result stay on screen after a failure; both flags must drop, or the next
    // send would be refused.
    connect(&m_runner, &ToolRunner::runFailed, this, [this] {
        setIsGeneratingResponse(false);
        setIsGeneratingLoader(false);
    });

    if (services.catalog) {
        services.catalog->loadIfNeeded();
        if (!m_selectedPlan) {
            if (const auto model = services.catalog->defaultModel())
                setSelectedPlan(model->displayName);
        }
    }
}

// The callback lasts until resetHumanizeData() clears it and must be installed again after that.
void AIHumanizerViewModel::installGenerationCallbacks()
{
    setOnGenerationStarted([this] {
        emit generationStarted();
        showTabLater();
    });
}

void AIHumanizerViewModel::startRun()
{
    showTab();
    sendHumanizerPrompt();
}

// Empties both texts, the flags, the session, the title and the start callback; the selected plan
// is kept.
void AIHumanizerViewModel::resetHumanizeData()
{
    m_runner.cancelTitleRequest();
    setInputTextHumanizer(QString());
    setHumanizedText(QString());
    setIsGeneratingResponse(false);
    setIsGeneratingLoader(false);
    setCurrentChatSession(nullptr);
    m_runner.supersede();
    m_onGenerationStarted = nullptr;
    m_runner.setTitle(QString());
}

void AIHumanizerViewModel::cancelGeneration()
{
    m_runner.cancel();
    // Both flags are lowered here without waiting for a signal from the runner. The text received
    // so far stays.
    setIsGeneratingResponse(false);
    setIsGeneratingLoader(false);
}

void AIHumanizerViewModel::sendHumanizerPrompt()
{
    // Input of only spaces or line breaks ends here, before anything on screen has changed. Other
    // text is sent untrimmed.
    if (m_inputTextHumanizer.trimmed().isEmpty())
        return;
    if (m_isGeneratingResponse)
        return;
    // Cleared only after both checks, so a refused call does not wipe the shown result.
    setHumanizedText(QString());
    setIsGeneratingLoader(true);
    setIsGeneratingResponse(true);
    // The flags are already up, so the callback finds the run marked as started.
    if (m_onGenerationStarted)
        m_onGenerationStarted();
    ChatSession *session = m_runner.beginRun();
    m_runner.requestTitleIfNeeded(m_inputTextHumanizer, session);
    m_runner.send(m_inputTextHumanizer, Instructions, session);
}

void AIHumanizerViewModel::onSucceeded(ChatSession *session, const QString &question, const QString &answer)
{
    // Stored before the flags drop, so whoever reacts to the end of the run finds it already
    // stored.
    m_runner.storeRun(session, question, answer);
    m_runner.clearGeneratingSession();
    setIsGeneratingResponse(false);
    setIsGeneratingLoader(false);
}

void AIHumanizerViewModel::loadSessionMessages(ChatSession *chatSession)
{
    setCurrentChatSession(chatSession);
    const toolsessions::LastRun last = toolsessions::lastRun(chatSession, m_runner.profile());
    // Queued, so the texts change only once control is back in the event loop; a caller reading
    // them right after this method still sees the old ones. The last run is captured by value
    // because the local is gone by then. With this object as context, the call is dropped if the
    // object is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, last] {
            // A missing question or answer leaves the text on screen unchanged.
            if (last.question)
                setInputTextHumanizer(*last.question);
            if (last.answer)
                setHumanizedText(*last.answer);
        },
        Qt::QueuedConnection);
}

void AIHumanizerViewModel::setInputTextHumanizer(const QString &text)
{
    if (m_inputTextHumanizer == text)
        return;
    m_inputTextHumanizer = text;
    emit inputTextHumanizerChanged();
}

void AIHumanizerViewModel::setHumanizedText(const QString &text)
{
    if (m_humanizedText == text)
        return;
    m_humanizedText = text;
    emit humanizedTextChanged();
}

void AIHumanizerViewModel::setIsGeneratingResponse(bool on)
{
    // Several paths lower this flag, some when it is already down; this check keeps them from
    // emitting again.
    if (m_isGeneratingResponse == on)
        return;
    m_isGeneratingResponse = on;
    emit isGeneratingResponseChanged();
}

void AIHumanizerViewModel::setIsGeneratingLoader(bool on)
{
    // After the first streamed update the flag is already down, so later updates stop here.
    if (m_isGeneratingLoader == on)
        return;
    m_isGeneratingLoader = on;
    emit isGeneratingLoaderChanged();
}

void AIHumanizerViewModel::setSelectedPlan(const std::optional<QString> &plan)
{
    // Two unset plans compare equal, so clearing the plan twice emits once.
    if (m_selectedPlan == plan)
        return;
    m_selectedPlan = plan;
    emit selectedPlanChanged();
}
