/*
 * Asks the model for a short chat title and stores it on a session that has none yet. Each request
 * becomes a Job that is sealed and posted through textpath; handleSent then waits for the reply
 * and hands the completion either the cleaned text or NewChatTitle. m_pending holds the one
 * current Job, and a new request cancels the one before it. Cancelling sets a flag on the Job, so
 * it takes effect before the request is posted as well as after.
 */
#include "titlegenerator.h"

#include "common/httpclient.h"
#include "common/logging.h"
#include "common/settings.h"
#include "engine/formats/requestformats.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "textpath.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTitles, PLOQ_APP_ID ".Titles")

namespace {
const QString Instructions
    = QStringLiteral("Generate a short, natural 3-word title in the SAME LANGUAGE as the user's query.\n"
                     "\n"
                     "Rules:\n"
                     "- First, detect the language of the query.\n"
                     "- Create a natural, meaningful 3-word title in that same language.\n"
                     "- If the query is in English, the title must also be in English.\n"
                     "- Do NOT translate the query to another language.\n"
                     "- Do NOT use special characters, emojis, or punctuation.\n"
                     "- Do NOT exceed 3 words.\n"
                     "\n"
                     "User Query:\n");
}

// One title request from the moment it is asked for until its reply is handled.
struct TitleGenerator::Job
{
    std::function<void(const QString &)> completion;
    QPointer<HttpCall> call;
    bool cancelled = false;
};

TitleGenerator::TitleGenerator(HttpClient *http, const Settings *settings, ObjectContext *context, QObject *parent)
    : QObject(parent)
    , m_http(http)
    , m_settings(settings)
    , m_context(context)
{
}

TitleGenerator::~TitleGenerator()
{
    // Silently: the reply handler must not run on a half-destroyed object.
    if (m_pending) {
        m_pending->cancelled = true;
        // Disconnected before the cancel, so a finished signal raised by cancelling cannot reach
        // this object.
        if (m_pending->call)
            m_pending->call->disconnect(this);
        if (m_pending->call)
            m_pending->call->cancel();
    }
}

void TitleGenerator::setModelIdProvider(std::function<QString()> provider)
{
    m_modelId = std::move(provider);
}

QString TitleGenerator::titlePrompt(const QString &question)
{
    return Instructions + question;
}

QString TitleGenerator::cleanReply(const QString &reply)
{
    // Line breaks are dropped and outer spaces trimmed: " Trip to Rome\n" becomes "Trip to Rome",
    // and a reply of nothing but blanks becomes NewChatTitle.
    QString text = reply;
    text.remove(QLatin1Char('\n'));
    text = text.trimmed();
    return text.isEmpty() ? NewChatTitle : text;
}

bool TitleGenerator::needsGeneratedTitle(const ChatSession *session)
{
    if (!session || !session->isUsable())
        return false;
    const QString title = session->firstTitle().value_or(QString()).trimmed();
    // NewChatTitle counts as no title, so a session that received it after a failed request
    // qualifies again at the next call.
    return title.isEmpty() || title == NewChatTitle;
}

void TitleGenerator::generateTitleIfNeeded(const QString &question, ChatSession *session)
{
    if (!needsGeneratedTitle(session))
        return;
    QPointer<TitleGenerator> self(this);
    // Weak pointers, because the session may be destroyed while the reply is on its way.
    QPointer<ChatSession> target(session);
    generateTitle(question, [self, target](const QString &title) {
        // Written after the reply's own handling has finished.
        QMetaObject::invokeMethod(
            self.data(),
            [self, target, title] {
                if (!self || !target)
                    return;
                // Renamed by the user, or deleted, meanwhile: keep theirs.
                if (!needsGeneratedTitle(target))
                    return;
                // Set and announced before the save, so listeners do not wait for the store. After
                // a failed request the title stored here is NewChatTitle.
                target->setFirstTitle(title);
                emit self->titleStored(target, title);
                self->m_context->saveOrLog(SaveLabel);
            },
            Qt::QueuedConnection);
    });
}

void TitleGenerator::generateTitle(const QString &question, std::function<void(const QString &)> completion)
{
    PostRequestGemini request;
    request.prompt = titlePrompt(question);
    request.systemPrompt = SystemPrompt;
    // When this is empty and a model list wait is set, the sender waits for the list and then asks
    // the same provider again.
    request.model = m_modelId ? m_modelId() : QString();
    request.isWebSearchEnabled = false;

    auto job = std::make_shared<Job>();
    job->completion = std::move(completion);

    // One pending request for the whole engine.
    cancel();
    // Assigned only after cancel(), which clears m_pending; the other way round, the new job would
    // cancel itself.
    m_pending = job;

    textpath::Sender sender;
    sender.http = m_http;
    sender.settings = m_settings;
    sender.waitForModels = m_modelListWait;
    sender.modelId = m_modelId;
    // Cancelled before it left: nothing is posted.
    sender.isCancelled = [job] { return job->cancelled; };
    textpath::sealAndPost(this, std::move(sender), std::move(request),
                          [this, job](const textpath::Sent &sent) { handleSent(job, sent); });
}

void TitleGenerator::handleSent(const std::shared_ptr<Job> &job, const textpath::Sent &sent)
{
    // The completion is not called for a cancelled job, and m_pending needs no change because
    // cancel() has already let go of it.
    if (sent.result == textpath::Sent::Result::Cancelled)
        return;
    if (sent.result == textpath::Sent::Result::SetupFailed) {
        ploq::consoleLine(QStringLiteral("Title Request Setup Error: ") + sent.setupError);
        if (m_pending == job)
            m_pending.reset();
        QMetaObject::invokeMethod(
            this, [job] { job->completion(NewChatTitle); }, Qt::QueuedConnection);
        return;
    }
    // Kept so that cancel() and the destructor can reach the request once it is on the network.
    job->call = sent.call;
    connect(sent.call, &HttpCall::finished, this, [this, job](const HttpResult &result) {
        // Either sign of cancellation skips the completion, so a replaced request cannot deliver a
        // title even if its reply had already arrived.
        if (!result.isCancelled() && !job->cancelled) {
            const QString failure = textpath::failureDescription(result);
            if (!failure.isEmpty()) {
                ploq::consoleLine(QStringLiteral("Title Generation Error: ") + failure);
                job->completion(NewChatTitle);
            } else {
                job->completion(cleanReply(QString::fromUtf8(result.body)));
            }
        }
        // A late reply of a replaced request leaves the newer one in place.
        if (m_pending == job)
            m_pending.reset();
    });
}

void TitleGenerator::cancel()
{
    if (!m_pending)
        return;
    // The local pointer keeps the job alive while m_pending is cleared first; a finished handler
    // that runs during the cancel below then finds nothing of its own to reset.
    const std::shared_ptr<Job> job = std::move(m_pending);
    m_pending.reset();
    // Set before the call is cancelled, so the reply handler sees it. For a job still waiting for
    // the model list there is no call yet, and this flag alone stops it.
    job->cancelled = true;
    if (job->call)
        job->call->cancel();
}

bool TitleGenerator::hasPendingRequest() const
{
    // True from generateTitle until the reply is handled, including the time before anything is
    // posted.
    return m_pending != nullptr;
}
