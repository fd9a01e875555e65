#pragma once

#include "common/httpclient.h"
#include "engine/formats/requestformats.h"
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
    struct Target
    {
        HttpClient *http = nullptr;
        QString url; // the text path
        QString publicKey; // backend key, read on the GUI thread before sealing
        int idleTimeoutMs = 0;
    };

    ToolRun(const Target &target, PostRequestGemini request, ChatSession *session, QObject *parent);
    ~ToolRun() override;

    // Starts sealing; the request is posted when the sealed body is back.
    void start();
    // The model id, when it was resolved after the run was built.
    void setModel(const QString &modelId) { m_request.model = modelId; }
    bool hasModel() const { return !m_request.model.isEmpty(); }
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
    void post(const QByteArray &body);

    Target m_target;
    PostRequestGemini m_request;
    QString m_question;
    QPointer<ChatSession> m_session;
    QPointer<HttpCall> m_call;
    AnswerStreamReader *m_reader = nullptr;
    bool m_cancelled = false;
};
