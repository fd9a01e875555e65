/*
 * Carries one prompt from sending to a finished or cleaned-up answer. start() hands the request to
 * textpath::sealAndPost(), and handleSent() either ends the turn or attaches an
 * AnswerStreamReader, whose updates go to showAnswer() and whose completed or failed signal ends
 * it. Each of these endings calls deleteLater(), so nobody should keep a plain pointer to a turn.
 */
#include "chatturn.h"

#include "answerstreamreader.h"
#include "generationstate.h"
#include "queryanswerlistmodel.h"
#include "turnhost.h"

#include "common/httpclient.h"
#include "common/logging.h"
#include "engine/session/textpath.h"
#include "engine/store/answersaver.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"

// The answer's id is copied now, so the saver can still be addressed by it once the record is no
// longer usable.
ChatTurn::ChatTurn(TurnHost *host, ChatSession *session, const QUuid &sessionId, const QUuid &promptId,
                   ChatRecord *answer, PostRequestGemini request, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_session(session)
    , m_sessionId(sessionId)
    , m_promptId(promptId)
    , m_answer(answer)
    , m_answerId(answer ? answer->safeID().value_or(QUuid()) : QUuid())
    , m_request(std::move(request))
{
}

void ChatTurn::start()
{
    textpath::Sender sender;
    sender.http = m_host->httpClient();
    sender.settings = m_host->settings();
    // Sealing a large request takes tens of milliseconds: it runs on the
    // thread pool, and the request leaves when the envelope is back.
    sender.sealing = textpath::Sealing::OnPool;
    sender.streamIdleTimeoutMs = m_host->streamIdleTimeoutMs();
    sender.waitForModels
        = [this](QObject *context, std::function<void()> then) { m_host->whenModelsLoaded(context, std::move(then)); };
    // Passed as functions, not values, because the model and the stop flag can change while the
    // request is being sealed.
    sender.modelId = [this] { return m_host->currentModelId(); };
    sender.isCancelled = [this] { return m_cancelled; };
    // The request is moved out and m_request left empty, so start() can send it only once.
    textpath::sealAndPost(this, std::move(sender), std::exchange(m_request, {}),
                          [this](const textpath::Sent &sent) { handleSent(sent); });
}

void ChatTurn::handleSent(const textpath::Sent &sent)
{
    if (sent.result == textpath::Sent::Result::Cancelled) {
        // Stopped before it left: the stop already cleaned up.
        deleteLater();
        return;
    }
    if (sent.result == textpath::Sent::Result::SetupFailed) {
        ploq::consoleLine(QStringLiteral("Request setup error: ") + sent.setupError);
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_host->cleanupFailedResponse(m_session, m_promptId, m_answer);
                m_host->reportSendFailure();
                deleteLater();
            },
            Qt::QueuedConnection);
        return;
    }

    HttpCall *call = sent.call;
    m_posted = true;

    m_reader = new AnswerStreamReader(this);
    m_reader->attach(call);
    // Connecting after attach() loses nothing: the reader emits its signals from queued calls,
    // which run later.
    connect(m_reader, &AnswerStreamReader::answerUpdated, this, &ChatTurn::showAnswer);
    connect(m_reader, &AnswerStreamReader::completed, this, [this](const QString &fullAnswer) {
        // The streamed saves end before the host completes or cleans up the record, here and on
        // failure.
        finishStreamedSaves();
        m_host->finishCompletedResponse(m_session, m_promptId, m_answer, fullAnswer);
        deleteLater();
    });
    connect(m_reader, &AnswerStreamReader::failed, this, [this] {
        finishStreamedSaves();
        // Nothing arrived and nobody stopped it: the user must hear of it.
        const bool unanswered = !m_reader->wasCancelled() && m_reader->answerText().trimmed().isEmpty();
        m_host->cleanupFailedResponse(m_session, m_promptId, m_answer);
        if (unanswered)
            m_host->reportSendFailure();
        deleteLater();
    });

    QPointer<HttpCall> guard(call);
    QMetaObject::invokeMethod(
        this,
        [this, guard] {
            // By the time this queued step runs the call may be over or deleted, and must not be
            // registered as the running task.
            if (!guard || guard->isFinished())
                return;
            // A stop that came before the registration had no task to cancel, so it is carried out
            // here.
            if (m_cancelled) {
                guard->cancel();
                return;
            }
            m_registered = true;
            m_host->generation().setTask(m_sessionId, guard);
        },
        Qt::QueuedConnection);
}

void ChatTurn::showAnswer(const QString &fullAnswer)
{
    if (!m_answer || !m_answer->isUsable())
        return;
    ChatSession *shown = m_host->currentChatSession();
    // Only the session on screen has its rows updated, and the row is looked up afresh since its
    // position may have changed. The record below gets the text either way.
    if (shown && shown->safeID() == m_sessionId) {
        QueryAnswerListModel &rows = m_host->rows();
        const int row = rows.indexOf(m_promptId);
        if (row >= 0)
            rows.setResponse(row, fullAnswer);
    }
    m_answer->setResponse(fullAnswer); // saved in full when the turn ends
    // Meanwhile saved as it grows, so that a crash keeps what had arrived.
    if (AnswerSaver *saver = m_host->context()->answerSaver())
        saver->update(m_answerId, fullAnswer);
}

void ChatTurn::finishStreamedSaves()
{
    if (AnswerSaver *saver = m_host->context()->answerSaver())
        saver->finish(m_answerId);
}
