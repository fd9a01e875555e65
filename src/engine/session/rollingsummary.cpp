/*
 * Folds the newer messages of a conversation into its stored summary through a model request.
 * summarizeIfNeeded picks the records, fixes the new marker and builds the transcript;
 * generateSummary wraps that in a prompt, registers a Job under the session id and hands the
 * request to textpath. handleSent takes over the posted call and passes a successful reply to the
 * completion, which stores summary and marker together. The m_pending entry blocks a second
 * automatic request meanwhile, so each way out of handleSent must reach finish.
 */
#include "rollingsummary.h"

#include "common/httpclient.h"
#include "common/logging.h"
#include "common/settings.h"
#include "engine/formats/requestformats.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/recordops.h"
#include "textpath.h"

#include <QPointer>

namespace {
const QString Instructions = QStringLiteral(
    "You maintain a running summary of a conversation between a user and an assistant.\n"
    "\n"
    "Rewrite the existing summary so that it also covers the new messages below.\n"
    "\n"
    "Rules:\n"
    "- Write in the SAME LANGUAGE as the conversation.\n"
    "- Keep every fact, decision, name, number, preference and unresolved question that still matters.\n"
    "- Drop pleasantries, repetition and anything already superseded.\n"
    "- Write compact prose or short bullet points, no more than 250 words.\n"
    "- Do NOT answer the conversation, do NOT add new information, output only the summary.\n"
    "\n");

const QString User = QStringLiteral("user");
const QString Assistant = QStringLiteral("assistant");

// The text a record contributes, trimmed; empty for other kinds of records.
QString messageText(const ChatRecord *record)
{
    // A record without a sender counts as another kind and contributes nothing.
    const QString sender = record->senderType().value_or(QString());
    if (sender == User)
        return record->question().trimmed();
    if (sender == Assistant)
        return record->safeResponse().trimmed();
    return {};
}
}

// One request in flight, shared by m_pending and the callbacks. The call is null until the request
// is posted and becomes null again once the call object is deleted.
struct RollingSummarizer::Job
{
    QUuid sessionId;
    std::function<void(const QString &)> completion;
    QPointer<HttpCall> call;
};

RollingSummarizer::RollingSummarizer(HttpClient *http, const Settings *settings, ObjectContext *context,
                                     QObject *parent)
    : QObject(parent)
    , m_http(http)
    , m_settings(settings)
    , m_context(context)
{
}

RollingSummarizer::~RollingSummarizer()
{
    for (const auto &job : std::as_const(m_pending)) {
        if (job->call) {
            // Disconnected first, so that cancelling cannot run the finished handler, which would
            // change m_pending during this loop.
            job->call->disconnect(this);
            job->call->cancel();
        }
    }
}

void RollingSummarizer::setModelIdProvider(std::function<QString()> provider)
{
    m_modelId = std::move(provider);
}

QList<ChatRecord *> RollingSummarizer::summarizableRecords(const ChatSession *session)
{
    QList<ChatRecord *> result;
    for (ChatRecord *record : recordops::unsummarizedRecords(session)) {
        if (!messageText(record).isEmpty())
            result.append(record);
    }
    return result;
}

QString RollingSummarizer::transcript(const QList<ChatRecord *> &records)
{
    QStringList lines;
    for (const ChatRecord *record : records) {
        const QString text = messageText(record);
        if (text.isEmpty())
            continue;
        // Two labels are enough, because records of other senders have no text and were skipped
        // above. A question "Hi" and an answer "Hello" give "User: Hi", then "Assistant: Hello".
        const bool user = record->senderType().value_or(QString()) == User;
        lines.append((user ? QStringLiteral("User: ") : QStringLiteral("Assistant: ")) + text);
    }
    return lines.join(QLatin1Char('\n'));
}

QString RollingSummarizer::summaryPrompt(const QString &existingSummary, const QString &transcriptText)
{
    QString prompt = Instructions;
    // A summary of nothing but white space counts as none; any other goes in untrimmed.
    // Instructions ends with a blank line, so this part starts a new paragraph.
    if (existingSummary.trimmed().isEmpty())
        prompt += QStringLiteral("There is no existing summary yet.");
    else
        prompt += QStringLiteral("Existing summary:\n") + existingSummary;
    prompt += QStringLiteral("\n\nNew messages:\n");
    prompt += transcriptText;
    return prompt;
}

void RollingSummarizer::summarizeIfNeeded(ChatSession *session)
{
    if (!session)
        return;
    const std::optional<QUuid> id = session->safeID();
    if (!id)
        return;
    if (m_pending.contains(*id))
        return;
    const QList<ChatRecord *> records = summarizableRecords(session);
    // Records without text were filtered out before counting: four questions and answers plus an
    // empty one still wait, a fifth with text starts the request.
    if (records.size() < MessagesPerSummary)
        return;
    // Checked before sending, since a summary without a marker would leave the same messages to be
    // summarised again.
    const std::optional<QUuid> marker = records.last()->safeID();
    if (!marker)
        return;
    const QString text = transcript(records);
    if (text.isEmpty())
        return;

    QPointer<RollingSummarizer> self(this);
    QPointer<ChatSession> target(session);
    // Fixed at request time: messages added while the request runs come after the marker and are
    // left for the next summary.
    const QUuid newMarker = *marker;
    generateSummary(session->safeSummaryText(), text, *id, [self, target, newMarker](const QString &summary) {
        // Queued, so the store is written from the event loop and not from inside the reply
        // handler.
        QMetaObject::invokeMethod(
            self.data(),
            [self, target, newMarker, summary] {
                // The session may have been deleted or become unusable while the request ran. An
                // empty reply keeps the old summary and marker, so these messages stay in line for
                // the next attempt.
                if (!self || !target || !target->isUsable() || summary.isEmpty())
                    return;
                target->setSummaryText(summary);
                target->setLastSummarizedMessageID(newMarker);
                self->m_context->saveOrLog(SaveLabel);
            },
            Qt::QueuedConnection);
    });
}

void RollingSummarizer::generateSummary(const QString &existingSummary, const QString &transcriptText,
                                        const QUuid &sessionId, std::function<void(const QString &)> completion)
{
    PostRequestGemini request;
    request.prompt = summaryPrompt(existingSummary, transcriptText);
    request.systemPrompt = SystemPrompt;
    // Without a provider the id stays empty; the sender below also gets the provider and the wait
    // for the model list.
    request.model = m_modelId ? m_modelId() : QString();
    request.isWebSearchEnabled = false;

    auto job = std::make_shared<Job>();
    job->sessionId = sessionId;
    job->completion = std::move(completion);
    // Held from now on, so that no second request of the conversation slips in
    // before this one is posted.
    m_pending.insert(sessionId, job);

    textpath::Sender sender;
    sender.http = m_http;
    sender.settings = m_settings;
    sender.waitForModels = m_modelListWait;
    sender.modelId = m_modelId;
    textpath::sealAndPost(this, std::move(sender), std::move(request),
                          [this, job](const textpath::Sent &sent) { handleSent(job, sent); });
}

void RollingSummarizer::handleSent(const std::shared_ptr<Job> &job, const textpath::Sent &sent)
{
    // Nothing was posted, so no finished signal will follow and the entry has to be released here.
    if (sent.result != textpath::Sent::Result::Posted) {
        ploq::consoleLine(QStringLiteral("Summary Request Setup Error: ") + sent.setupError);
        finish(job);
        return;
    }
    job->call = sent.call;
    connect(sent.call, &HttpCall::finished, this, [this, job](const HttpResult &result) {
        // A cancelled call is neither logged nor completed, but still releases its entry below.
        if (!result.isCancelled()) {
            const QString failure = textpath::failureDescription(result);
            if (!failure.isEmpty())
                ploq::consoleLine(QStringLiteral("Summary Generation Error: ") + failure);
            else
                job->completion(QString::fromUtf8(result.body).trimmed());
        }
        finish(job);
    });
}

void RollingSummarizer::finish(const std::shared_ptr<Job> &job)
{
    const auto it = m_pending.constFind(job->sessionId);
    // The pointer is compared because generateSummary does not check for a pending job: a second
    // direct call for the same session replaces the entry, and the first job's end must not remove
    // it.
    if (it != m_pending.constEnd() && *it == job)
        m_pending.erase(it);
}
