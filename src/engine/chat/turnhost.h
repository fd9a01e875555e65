#pragma once

#include <QString>
#include <QUuid>
#include <functional>

class ChatRecord;
class ChatSession;
class GenerationState;
class HttpClient;
class QObject;
class ObjectContext;
class QueryAnswerListModel;
class Settings;

// What a running turn and its ending need of the chat engine that owns them.
class TurnHost
{
public:
    virtual ~TurnHost() = default;

    // The engine as a QObject, to guard queued work.
    virtual QObject *hostObject() = 0;
    virtual ObjectContext *context() const = 0;
    virtual HttpClient *httpClient() const = 0;
    virtual Settings *settings() const = 0;
    virtual GenerationState &generation() = 0;
    virtual QueryAnswerListModel &rows() = 0;
    // Time without a byte after which a streamed answer ends as failed.
    virtual int streamIdleTimeoutMs() const = 0;
    // The model id to send now, and a wait for the model list (see
    // RemoteModelCatalog::whenLoaded) for a request that has none.
    virtual QString currentModelId() const = 0;
    virtual void whenModelsLoaded(QObject *context, std::function<void()> then) = 0;

    virtual ChatSession *currentChatSession() const = 0;
    virtual void setCurrentChatSession(ChatSession *session) = 0;
    virtual ChatSession *selectedSession() const = 0;
    virtual void setSelectedSession(ChatSession *session) = 0;

    virtual void resetForNewChat() = 0;
    virtual void loadSessionMessages(ChatSession *session) = 0;
    virtual void summarizeIfNeeded(ChatSession *session) = 0;
    virtual void cancelTitleRequest() = 0;
    // Marks the conversation's turn whose send task has not run yet as stopped.
    virtual void cancelPendingTurn(const QUuid &sessionId) = 0;
    // Gives a lost question back to the input field when it is empty.
    virtual void restoreQuestionText(const QString &question) = 0;
    // A turn ended before any answer text arrived: the user is told.
    virtual void reportSendFailure() = 0;

    // The two ends of a turn.
    virtual void finishCompletedResponse(ChatSession *session, const QUuid &promptID, ChatRecord *answer,
                                         const QString &fullAnswer)
        = 0;
    virtual void cleanupFailedResponse(ChatSession *session, const QUuid &promptID, ChatRecord *answer) = 0;
};
