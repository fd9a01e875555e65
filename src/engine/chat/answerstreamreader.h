#pragma once

#include "streamcleaner.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class HttpCall;
struct HttpResult;

// Reads one streamed answer: learns the status, cleans the pieces into the
// answer text and, on the GUI thread after the callback that caused them,
// reports the growing answer and then exactly one end.
class AnswerStreamReader : public QObject
{
    Q_OBJECT
public:
    explicit AnswerStreamReader(QObject *parent = nullptr);

    // Follows `call` until its completion.
    void attach(HttpCall *call);

    const QString &answerText() const { return m_answer; }
    // The call ended because it was cancelled (a stop), not by a failure.
    bool wasCancelled() const { return m_cancelled; }
    std::optional<int> status() const { return m_status; }

signals:
    // The whole answer so far; queued, and coalesced while one is pending.
    void answerUpdated(const QString &fullAnswer);
    // Queued after the last update: `completed` for a whole answer with text,
    // `failed` for a bad status, a transport failure or no text at all.
    void completed(const QString &fullAnswer);
    void failed();

private:
    void onHead(int status);
    void onPiece(const QString &piece);
    void onFinished(const HttpResult &result);
    void takeCleaned(const QString &cleaned);
    void queueUpdate();
    static bool isSuccess(int status) { return status >= 200 && status <= 299; }

    StreamCleaner m_cleaner;
    QString m_answer;
    bool m_cancelled = false;
    QString m_rawBody;
    std::optional<int> m_status;
    QStringList m_pending;
    bool m_updateQueued = false;
};
