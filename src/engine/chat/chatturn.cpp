#include "chatturn.h"

#include "answerstreamreader.h"
#include "generationstate.h"
#include "queryanswerlistmodel.h"
#include "turnhost.h"

#include "common/httpclient.h"
#include "common/logging.h"
#include "common/settings.h"
#include "engine/crypto/payloadcrypto.h"
#include "engine/store/answersaver.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"

#include <QFutureWatcher>
#include <QNetworkRequest>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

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
    QMetaObject::invokeMethod(this, &ChatTurn::send, Qt::QueuedConnection);
}

void ChatTurn::send()
{
    if (m_cancelled) {
        // Stopped before it left: the stop already cleaned up.
        deleteLater();
        return;
    }
    // Without a model list the request would name no model: fetch it first.
    if (m_request.model.isEmpty() && !m_waitedForModels) {
        m_waitedForModels = true;
        m_host->whenModelsLoaded(this, [this] {
            m_request.model = m_host->currentModelId();
            send();
        });
        return;
    }
    // Sealing a large request takes tens of milliseconds: it runs on the
    // thread pool, and the request leaves when the envelope is back.
    auto *watcher = new QFutureWatcher<std::shared_ptr<SealResult>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const std::shared_ptr<SealResult> sealed = watcher->result();
        watcher->deleteLater();
        post(*sealed);
    });
    // The attachment may be large: the sealing task takes the only copy.
    watcher->setFuture(
        QtConcurrent::run([request = std::exchange(m_request, {}), key = m_host->settings()->backendPublicKey()] {
            return std::make_shared<SealResult>(PayloadCrypto::encrypt(request, key));
        }));
}

void ChatTurn::post(const SealResult &sealed)
{
    if (m_cancelled) {
        // Stopped while it was sealed: the stop already cleaned up.
        deleteLater();
        return;
    }
    if (!sealed) {
        ploq::consoleLine(QStringLiteral("Request setup error: ") + sealed.error().message);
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

    QNetworkRequest request(QUrl(m_host->settings()->backendBaseURL() + TextPath));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    HttpCall *call
        = m_host->httpClient()->postStream(request, sealed.envelope().toJsonBytes(), m_host->streamIdleTimeoutMs());
    m_posted = true;

    m_reader = new AnswerStreamReader(this);
    m_reader->attach(call);
    connect(m_reader, &AnswerStreamReader::answerUpdated, this, &ChatTurn::showAnswer);
    connect(m_reader, &AnswerStreamReader::completed, this, [this](const QString &fullAnswer) {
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
            if (!guard || guard->isFinished())
                return;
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
