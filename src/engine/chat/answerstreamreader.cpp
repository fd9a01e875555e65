#include "answerstreamreader.h"

#include "common/httpclient.h"
#include "common/logging.h"

AnswerStreamReader::AnswerStreamReader(QObject *parent)
    : QObject(parent)
{
}

void AnswerStreamReader::attach(HttpCall *call)
{
    connect(call, &HttpCall::head, this, [this](int status) { onHead(status); });
    connect(call, &HttpCall::piece, this, &AnswerStreamReader::onPiece);
    connect(call, &HttpCall::finished, this, &AnswerStreamReader::onFinished);
}

void AnswerStreamReader::onHead(int status)
{
    if (m_status)
        return;
    m_status = status;
    if (!isSuccess(status))
        return; // pieces of a failed response are never shown
    const QStringList pending = std::exchange(m_pending, {});
    for (const QString &piece : pending)
        takeCleaned(m_cleaner.feed(piece));
}

void AnswerStreamReader::onPiece(const QString &piece)
{
    m_rawBody += piece;
    if (!m_status) {
        m_pending.append(piece);
        return;
    }
    if (!isSuccess(*m_status))
        return;
    takeCleaned(m_cleaner.feed(piece));
}

void AnswerStreamReader::takeCleaned(const QString &cleaned)
{
    if (cleaned.isEmpty())
        return;
    m_answer += cleaned;
    queueUpdate();
}

void AnswerStreamReader::queueUpdate()
{
    // Every update carries the whole text, so one pending update serves all
    // pieces that arrive before it runs.
    if (m_updateQueued)
        return;
    m_updateQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_updateQueued = false;
            emit answerUpdated(m_answer);
        },
        Qt::QueuedConnection);
}

void AnswerStreamReader::onFinished(const HttpResult &result)
{
    m_cancelled = result.isCancelled();
    const std::optional<int> status = result.status != 0 ? std::optional<int>(result.status) : m_status;
    // A last line that the stream did not end with a line feed still counts.
    if (status && isSuccess(*status) && !result.isCancelled())
        takeCleaned(m_cleaner.finish());

    bool ok = false;
    if (status && !isSuccess(*status)) {
        ploq::consoleLine(QStringLiteral("HTTP ") + QString::number(*status) + QStringLiteral(": ")
                          + HttpClient::bodyForLog(m_rawBody));
    } else if (result.failure != HttpResult::Failure::None) {
        ploq::consoleLine(QStringLiteral("Completion error: ") + result.errorString);
    } else if (m_answer.trimmed().isEmpty()) {
        // A reply without answer text is no answer: it ends as a failure.
        qCWarning(lcHttp) << "The answer stream ended without text.";
    } else {
        ok = true;
    }
    QMetaObject::invokeMethod(
        this,
        [this, ok] {
            if (ok)
                emit completed(m_answer);
            else
                emit failed();
        },
        Qt::QueuedConnection);
}
