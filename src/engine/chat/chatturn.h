#pragma once

#include "engine/formats/requestformats.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

class AnswerStreamReader;
class ChatRecord;
class ChatSession;
class HttpCall;
class TurnHost;
namespace textpath {
struct Sent;
}

// One chat turn from the moment its records exist: seals and posts the request
// after the entry operation has returned, fills the answer as it streams, and
// hands the end to the host. Deletes itself when done.
class ChatTurn : public QObject
{
    Q_OBJECT
public:
    ChatTurn(TurnHost *host, ChatSession *session, const QUuid &sessionId, const QUuid &promptId, ChatRecord *answer,
             PostRequestGemini request, QObject *parent = nullptr);

    // Queues the send task: once the model list is there, the request is
    // sealed on the thread pool and posted when sealed.
    void start();
    // A stop before the request was registered for stopping: nothing is
    // posted, or the posted request is cancelled instead of registered.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    bool hasPosted() const { return m_posted; }
    bool isRegistered() const { return m_registered; }

    QUuid sessionId() const { return m_sessionId; }
    QUuid promptId() const { return m_promptId; }

private:
    void handleSent(const textpath::Sent &sent);
    void showAnswer(const QString &fullAnswer);
    void finishStreamedSaves();

    TurnHost *m_host;
    QPointer<ChatSession> m_session;
    QUuid m_sessionId;
    QUuid m_promptId;
    QPointer<ChatRecord> m_answer;
    QUuid m_answerId;
    PostRequestGemini m_request;
    AnswerStreamReader *m_reader = nullptr;
    bool m_cancelled = false;
    bool m_posted = false;
    bool m_registered = false;
};
