/*
 * Drives one run of a streamed writing tool at a time, from choosing the session to reporting the
 * answer. beginRun() fixes the session, send() builds a ToolRun for it and relays its signals, and
 * storeRun() writes the finished exchange. A relayed signal must pass isCurrent(), so beginRun()
 * has to come before send() with the same session. Titles travel separately through TitleGenerator
 * and are applied on a later event-loop turn.
 */
#include "toolrunner.h"

#include "toolrun.h"
#include "toolsessions.h"

#include "common/settings.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/session/titlegenerator.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"

ToolRunner::ToolRunner(const ToolServices &services, const ToolProfile &profile, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_profile(profile)
    , m_titles(new TitleGenerator(services.http, services.settings, services.context, this))
{
    // Asked through a callback, so a title request uses the model chosen at that time, not the one
    // at construction.
    m_titles->setModelIdProvider([this] { return modelId(); });
    if (RemoteModelCatalog *catalog = services.catalog) {
        m_titles->setModelListWait(
            [catalog](QObject *context, std::function<void()> then) { catalog->whenLoaded(context, std::move(then)); });
    }
}

ToolRunner::~ToolRunner()
{
    // A run still streaming goes with its tool, silently.
    if (m_run)
        m_run->cancel();
}

void ToolRunner::setPlanProvider(std::function<std::optional<QString>()> provider)
{
    m_plan = std::move(provider);
}

QString ToolRunner::modelId() const
{
    if (!m_services.catalog)
        return {};
    // Without a provider or a chosen plan, the catalogue is asked with an empty name.
    const std::optional<QString> plan = m_plan ? m_plan() : std::nullopt;
    return m_services.catalog->modelId(plan.value_or(QString()));
}

void ToolRunner::setCurrentChatSession(ChatSession *session)
{
    if (m_currentChatSession == session)
        return;
    m_currentChatSession = session;
    emit currentChatSessionChanged();
}

void ToolRunner::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

bool ToolRunner::hasPendingTitleRequest() const
{
    return m_titles->hasPendingRequest();
}

ChatSession *ToolRunner::beginRun()
{
    ChatSession *session = m_currentChatSession;
    // A shown session deleted meanwhile can hold no runs: start a new one.
    if (!session || !session->isUsable()) {
        session = toolsessions::create(*m_services.context, m_profile);
        setCurrentChatSession(session);
    }
    // Remembered apart from the shown session, so showing another session does not redirect the
    // run.
    m_generatingChatSession = session;
    return session;
}

void ToolRunner::requestTitleIfNeeded(const QString &query, ChatSession *session)
{
    if (!m_title.isEmpty() && m_title != NewChatTitle)
        return;
    // Guarded pointers, because the runner or the session may be gone by the time the title
    // arrives.
    QPointer<ToolRunner> self(this);
    QPointer<ChatSession> target(session);
    m_titles->generateTitle(query, [self, target](const QString &title) {
        // Applied after the reply's own handling has finished.
        QMetaObject::invokeMethod(
            self.data(),
            [self, target, title] {
                if (self)
                    self->applyTitle(target, title);
            },
            Qt::QueuedConnection);
    });
}

void ToolRunner::applyTitle(ChatSession *session, const QString &title)
{
    // Checked again, since a title may have been set while the request was under way; the first
    // real title wins.
    if (!m_title.isEmpty() && m_title != NewChatTitle)
        return;
    setTitle(title);
    // A session that is gone still leaves the new title on the runner.
    if (session)
        session->setFirstTitle(title); // ignored when the session was deleted meanwhile
    m_services.context->saveOrLog(m_profile.titleSaveLabel);
}

void ToolRunner::send(const QString &question, const QString &systemPrompt, ChatSession *session)
{
    PostRequestGemini request;
    request.prompt = question;
    request.systemPrompt = systemPrompt;
    request.model = modelId();
    request.isWebSearchEnabled = false;

    textpath::Sender sender;
    sender.http = m_services.http;
    sender.settings = m_services.settings;
    sender.streamIdleTimeoutMs = m_services.streamIdleTimeoutMs;
    // A model list that could not be had at start is fetched again first, so
    // that the request names a model.
    if (RemoteModelCatalog *catalog = m_services.catalog) {
        sender.waitForModels = [catalog](QObject *context, std::function<void()> then) {
            catalog->whenLoaded(context, std::move(then));
        };
    }
    // Read anew when called: request.model above may be empty if the catalogue had no models yet.
    sender.modelId = [this] { return modelId(); };

    auto *run = new ToolRun(std::move(sender), std::move(request), session, this);
    // Replaces the previous run as the current one without stopping it; from here on its signals
    // fail isCurrent().
    m_run = run;
    connect(run, &ToolRun::answerUpdated, this, [this, run](const QString &fullAnswer) {
        if (isCurrent(run))
            emit answerUpdated(fullAnswer);
    });
    connect(run, &ToolRun::succeeded, this, [this, run](const QString &answer) {
        if (!isCurrent(run))
            return;
        // Cleared before the signal, so a receiver already sees hasRunningRun() as false and may
        // start another run. The generating session stays set until clearGeneratingSession() or
        // supersede().
        m_run = nullptr;
        emit runSucceeded(run->session(), run->question(), answer);
    });
    connect(run, &ToolRun::failed, this, [this, run] {
        if (!isCurrent(run))
            return;
        // As on success, the run is cleared first and the generating session is kept.
        m_run = nullptr;
        emit runFailed();
    });
    // Started last, when the handlers are connected and m_run is set, so no signal is missed or
    // taken for a stale one.
    run->start();
}

bool ToolRunner::isCurrent(const ToolRun *run) const
{
    // The generating session is a guarded pointer: once it is deleted it reads as null and the
    // run's later events are dropped. The explicit null test keeps two vanished sessions from
    // comparing equal.
    return run && run == m_run && m_generatingChatSession && m_generatingChatSession == run->session();
}

void ToolRunner::storeRun(ChatSession *session, const QString &question, const QString &answer)
{
    toolsessions::storeRun(*m_services.context, m_profile, session, question, answer, m_title);
}

void ToolRunner::supersede()
{
    m_generatingChatSession = nullptr;
    // Only the guarded pointer is dropped. The run is still a child of this object and deletes
    // itself at its end.
    m_run = nullptr;
}

void ToolRunner::cancel()
{
    // Must come before supersede(), which clears the pointer needed to reach the run.
    if (m_run)
        m_run->cancel();
    cancelTitleRequest();
    supersede();
}

void ToolRunner::cancelTitleRequest()
{
    m_titles->cancel();
}
