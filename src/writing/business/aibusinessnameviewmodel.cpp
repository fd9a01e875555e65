/*
 * Builds a business name from a form and keeps the form and the finished run together.
 * generateName() takes a copy of the form, turns it into instructions and hands both to the
 * runner. The runner's signals lead back: partial text goes into the shown name, success stores
 * the run with the copied form, failure lowers the running flag. loadSessionMessages() takes the
 * opposite path and fills the form from a stored session. Each setter returns early on an equal
 * value, so a change signal means a real change.
 */
#include "aibusinessnameviewmodel.h"

#include "writing/run/toolsessions.h"

#include "engine/chat/remotemodelcatalog.h"

AIBusinessNameViewModel::AIBusinessNameViewModel(const ToolServices &services, QObject *parent)
    : WritingToolViewModel(services, ToolProfile::business(), NavigationState::SideBarType::AIBusinessName, parent)
{
    // The runner gets a function, not a value, so a plan chosen later is the one it reads when it
    // asks.
    m_runner.setPlanProvider([this] { return m_selectedPlan; });
    // canGenerate() depends on the business type alone, so no other form field needs to be
    // forwarded here.
    connect(this, &AIBusinessNameViewModel::businessTypeChanged, this, &WritingToolViewModel::canGenerateChanged);
    connect(&m_runner, &ToolRunner::answerUpdated, this, &AIBusinessNameViewModel::setGeneratedName);
    connect(&m_runner, &ToolRunner::runSucceeded, this, &AIBusinessNameViewModel::onSucceeded);
    // A failed run leaves the form and any text received so far in place; only the running flag
    // changes.
    connect(&m_runner, &ToolRunner::runFailed, this, [this] { setIsGenerating(false); });

    if (services.catalog) {
        services.catalog->loadIfNeeded();
        if (!m_selectedPlan) {
            // defaultModel() can come back empty; the plan then stays unset until
            // setSelectedPlan() is called.
            if (const auto model = services.catalog->defaultModel())
                setSelectedPlan(model->displayName);
        }
    }
}

QString AIBusinessNameViewModel::instructions(const Form &form)
{
    // Only the length is put in lower case: with the defaults the text reads "Tone: Professional"
    // but "Name length preference: short".
    QString text
        = QStringLiteral("You are an AI Business Name Generator.\n\nGenerate ONLY the business name.\n\n"
                         "Do NOT include:\n- Explanations\n- Quotes\n- Bullet points\n- Numbering\n- Punctuation\n"
                         "- Introductions\n- Extra commentary\n\nRequirements:\n- Industry: ")
        + form.businessType + QStringLiteral("\n- Tone: ") + form.tone + QStringLiteral("\n- Name length preference: ")
        + form.length.toLower() + QStringLiteral("\n- Target audience: ") + form.target;
    // The heading goes in together with the keywords, so an empty field leaves neither behind.
    if (!form.keywords.isEmpty())
        text += QStringLiteral("\nInclude or hint at these keywords if possible:\n") + form.keywords;
    text += QStringLiteral("\nReturn ONLY the final business name text.");
    return text;
}

AIBusinessNameViewModel::Form AIBusinessNameViewModel::form() const
{
    // Filled by position, so the order must match the declaration of Form: type, tone, length,
    // target, keywords. All five are strings, and a swapped pair would still compile.
    return {m_businessType, m_selectedTone, m_selectedTextLength, m_selectedTarget, m_keywordsText};
}

void AIBusinessNameViewModel::generateName()
{
    // canGenerate() does not look at the running flag, so this check is what keeps a second run
    // from starting.
    if (m_isGenerating)
        return;
    setIsGenerating(true);
    setGeneratedName(QString());
    ChatSession *session = m_runner.beginRun();
    const Form runForm = form();
    m_runner.requestTitleIfNeeded(m_businessType, session);
    // Set before send(), so that onSucceeded() finds this run's values even if the user edits the
    // form in the meantime.
    m_runForm = runForm;
    m_runner.send(runForm.businessType, instructions(runForm), session);
}

void AIBusinessNameViewModel::onSucceeded(ChatSession *session, const QString &question, const QString &answer)
{
    setIsGenerating(false);
    // The form the run was started with, not the one on screen now.
    if (session && session->isUsable()) {
        session->setBusinessTone(m_runForm.tone);
        session->setNameLength(m_runForm.length);
        session->setTargetAudience(m_runForm.target);
        session->setKeywordsText(m_runForm.keywords);
        // generateName() sends the business type as the question, so the question goes back into
        // that field.
        session->setBusinessType(question);
    }
    m_runner.storeRun(session, question, answer);
    m_runner.clearGeneratingSession();
}

void AIBusinessNameViewModel::cancelGeneration()
{
    m_runner.cancel();
    // Lowered here directly, so the state does not depend on the runner reporting the cancelled
    // run.
    setIsGenerating(false);
}

void AIBusinessNameViewModel::resetBusinessData()
{
    // The run is stopped before the fields are emptied. The selected plan is not part of the form
    // and survives the reset.
    cancelGeneration();
    m_runner.setTitle(QString());
    setBusinessType(QString());
    setKeywordsText(QString());
    setSelectedTextLength(DefaultLength);
    setSelectedTone(DefaultTone);
    setSelectedTarget(DefaultTarget);
}

void AIBusinessNameViewModel::loadSessionMessages(ChatSession *chatSession)
{
    setCurrentChatSession(chatSession);
    const toolsessions::LastRun last = toolsessions::lastRun(chatSession, m_runner.profile());
    // A session without a stored question or answer leaves the matching field as it is.
    if (last.question)
        setBusinessType(*last.question);
    if (last.answer)
        setGeneratedName(*last.answer);
    // The fields below are read from the session itself, so a null or unusable one must stop here.
    if (!chatSession || !chatSession->isUsable())
        return;
    // A value the session does not hold falls back to the default, so the previous session's
    // choice does not linger.
    setSelectedTone(chatSession->businessTone().value_or(DefaultTone));
    setSelectedTextLength(chatSession->nameLength().value_or(DefaultLength));
    setSelectedTarget(chatSession->targetAudience().value_or(DefaultTarget));
    if (const auto keywords = chatSession->keywordsText())
        setKeywordsText(*keywords);
}

void AIBusinessNameViewModel::setGeneratedName(const QString &text)
{
    if (m_generatedName == text)
        return;
    m_generatedName = text;
    emit generatedNameChanged();
}

void AIBusinessNameViewModel::setIsGenerating(bool on)
{
    if (m_isGenerating == on)
        return;
    m_isGenerating = on;
    emit isGeneratingChanged();
}

void AIBusinessNameViewModel::setBusinessType(const QString &text)
{
    // businessTypeChanged also triggers canGenerateChanged, so setting the same text again wakes
    // neither.
    if (m_businessType == text)
        return;
    m_businessType = text;
    emit businessTypeChanged();
}

void AIBusinessNameViewModel::setKeywordsText(const QString &text)
{
    if (m_keywordsText == text)
        return;
    m_keywordsText = text;
    emit keywordsTextChanged();
}

void AIBusinessNameViewModel::setSelectedTextLength(const QString &text)
{
    if (m_selectedTextLength == text)
        return;
    m_selectedTextLength = text;
    emit selectedTextLengthChanged();
}

void AIBusinessNameViewModel::setSelectedTone(const QString &text)
{
    if (m_selectedTone == text)
        return;
    m_selectedTone = text;
    emit selectedToneChanged();
}

void AIBusinessNameViewModel::setSelectedTarget(const QString &text)
{
    if (m_selectedTarget == text)
        return;
    m_selectedTarget = text;
    emit selectedTargetChanged();
}

void AIBusinessNameViewModel::setSelectedPlan(const std::optional<QString> &plan)
{
    // No plan and an empty plan name are different values here, though selectedPlanText() shows
    // both as "". setSelectedPlanText() turns "" into no plan.
    if (m_selectedPlan == plan)
        return;
    m_selectedPlan = plan;
    emit selectedPlanChanged();
}

bool AIBusinessNameViewModel::canGenerate() const
{
    // Three spaces count as empty, " Bakery " does not; trimming serves the test only, and the
    // text is sent as typed.
    return !m_businessType.trimmed().isEmpty();
}

void AIBusinessNameViewModel::clearShownRun()
{
    // Without a shown name, a half-filled form is kept.
    if (m_generatedName.isEmpty())
        return;
    // This also cancels the run, so the name is emptied only after the run has been stopped.
    resetBusinessData();
    setGeneratedName(QString());
}
