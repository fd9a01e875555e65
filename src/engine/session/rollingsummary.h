#pragma once

#include "textpath.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

class ChatRecord;
class ChatSession;
class HttpClient;
class ObjectContext;
class Settings;

// The rolling summary of a conversation. Once a completed answer leaves five or
// more unsummarised messages with text, the backend rewrites the stored summary
// to cover them too, and the marker moves to the last of them; later turns send
// the summary plus the few messages after the marker.
//
// At most one summary request per conversation; nothing cancels it. Only a 2xx
// reply replaces the summary.
class RollingSummarizer : public QObject
{
    Q_OBJECT
public:
    static inline const QString SystemPrompt = QStringLiteral("summary-generator");
    static inline const QString SaveLabel = QStringLiteral("HomeScreenViewModel:summarizeIfNeeded");
    static constexpr int MessagesPerSummary = 5;

    // All three must outlive this object; `context` is the store's main-thread context.
    RollingSummarizer(HttpClient *http, const Settings *settings, ObjectContext *context, QObject *parent = nullptr);
    ~RollingSummarizer() override;

    // The model id to ask with, read each time a request is built.
    void setModelIdProvider(std::function<QString()> provider);
    // How a request without a model id waits for the model list.
    void setModelListWait(textpath::ModelListWait wait) { m_modelListWait = std::move(wait); }

    // Run once per completed answer, after it was saved. May post one request;
    // its reply stores the new summary and marker.
    void summarizeIfNeeded(ChatSession *session);

    // Asks for a summary covering `existingSummary` and `transcript`. The
    // completion gets the trimmed reply text (possibly empty); it is not called
    // when the request could not be made or failed.
    void generateSummary(const QString &existingSummary, const QString &transcript, const QUuid &sessionId,
                         std::function<void(const QString &)> completion);

    bool isPending(const QUuid &sessionId) const { return m_pending.contains(sessionId); }

    // The unsummarised questions and answers that have text, in time order.
    static QList<ChatRecord *> summarizableRecords(const ChatSession *session);
    // "User: ..." and "Assistant: ..." lines joined by line feeds.
    static QString transcript(const QList<ChatRecord *> &records);
    static QString summaryPrompt(const QString &existingSummary, const QString &transcript);

private:
    struct Job;
    void handleSent(const std::shared_ptr<Job> &job, const textpath::Sent &sent);
    void finish(const std::shared_ptr<Job> &job);

    HttpClient *m_http;
    const Settings *m_settings;
    ObjectContext *m_context;
    std::function<QString()> m_modelId;
    textpath::ModelListWait m_modelListWait;
    QHash<QUuid, std::shared_ptr<Job>> m_pending;
};
