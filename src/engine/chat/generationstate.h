#pragma once

#include "common/httpclient.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <optional>

class ChatRecord;
class ChatSession;

// Which conversations are generating: per conversation id the running request
// and the answer record being filled, plus the conversation of the turn started
// last. Nothing of it is stored; after a restart nothing generates.
class GenerationState : public QObject
{
    Q_OBJECT
public:
    explicit GenerationState(QObject *parent = nullptr);

    // The conversation on screen is waiting for or receiving an answer.
    bool isGeneratingResponse() const { return m_isGeneratingResponse; }
    void setGeneratingResponse(bool on);

    ChatSession *generatingChatSession() const { return m_generatingChatSession; }
    std::optional<QUuid> activeGeneratingSessionID() const { return m_activeID; }
    // Marks the conversation of a turn that starts now (both fields together).
    void setActive(ChatSession *session, const QUuid &id);
    void setGeneratingChatSession(ChatSession *session);
    void setActiveGeneratingSessionID(std::optional<QUuid> id);

    const QHash<QUuid, QPointer<HttpCall>> &ongoingTasks() const { return m_tasks; }
    HttpCall *task(const QUuid &id) const { return m_tasks.value(id); }
    void setTask(const QUuid &id, HttpCall *call);
    // Forgets the request; it is not cancelled.
    void removeTask(const QUuid &id);

    ChatRecord *assistantRecord(const QUuid &id) const { return m_records.value(id); }
    const QHash<QUuid, ChatRecord *> &ongoingAssistantRecords() const { return m_records; }
    void setAssistantRecord(const QUuid &id, ChatRecord *record);
    void removeAssistantRecord(const QUuid &id) { m_records.remove(id); }

    bool isGenerating(const ChatSession *session) const;
    bool ownsActiveGeneration(const ChatSession *session) const;
    bool isPairedWithActiveGeneration(ChatRecord *question, ChatSession *session) const;
    bool isAnyResponseGenerating() const;

    // Drops the generating conversation when it was deleted or lost its context.
    void purgeInvalidGeneratingSession();
    // Drops entries whose answer record was deleted meanwhile (requests are not cancelled).
    void pruneStaleGenerationState();
    // Clears one conversation's state after its turn ended.
    void stopGeneratingCleanup(const QUuid &id);
    // Clears the conversation fields when they name this conversation.
    void clearActiveIfSession(const QUuid &id);

signals:
    void isGeneratingResponseChanged();
    void activeGeneratingSessionIDChanged();
    void ongoingTasksChanged();
    void isAnyResponseGeneratingChanged();

private:
    void checkAnyChanged();

    bool m_isGeneratingResponse = false;
    QPointer<ChatSession> m_generatingChatSession;
    std::optional<QUuid> m_activeID;
    QHash<QUuid, QPointer<HttpCall>> m_tasks;
    QHash<QUuid, ChatRecord *> m_records;
    bool m_lastAny = false;
};
