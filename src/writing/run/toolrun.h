#pragma once

#include "common/httpclient.h"
#include "engine/formats/requestformats.h"
#include "engine/session/textpath.h"
#include "engine/store/chatsession.h"

#include <QObject>
#include <QPointer>
#include <QString>

class AnswerStreamReader;

// The network half of one writing-tool run: seals the request off the GUI
// thread, posts it to the text path as a stream and reports the growing answer
// and then one end. Deletes itself after its end, or at once when cancelled.
class ToolRun : public QObject
{
    Q_OBJECT
public:
    // How the run's request leaves (streamed, sealed on the thread pool).
    ToolRun(textpath::Sender sender, PostRequestGemini request, ChatSession *session, QObject *parent);
    ~ToolRun() override;

    // After the caller returns: waits for the model list when the request
    // names no model, seals the request and posts it when sealed.
    void start();
    // Stops the run silently: no console line, no further signal.
    void cancel();

    // The session the run belongs to; null when it is gone.
    ChatSession *session() const { return m_session; }
    const QString &question() const { return m_question; }
    bool hasPosted() const { return m_call != nullptr; }

signals:
    // The whole answer so far, each time it grew.
    void answerUpdated(const QString &fullAnswer);
    void succeeded(const QString &answer);
    void failed();

private:
    void handleSent(const textpath::Sent &sent);

    textpath::Sender m_sender;
    PostRequestGemini m_request;
    QString m_question;
    QPointer<ChatSession> m_session;
    QPointer<HttpCall> m_call;
    AnswerStreamReader *m_reader = nullptr;
    bool m_cancelled = false;
};
