#pragma once

#include "engine/formats/queryanswermodel.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

class ChatRecord;
class ChatSession;
class ObjectContext;

// What the stored-session operations need of the chat engine: its generation
// state, read-aloud, the shown chat and its rows.
class SessionEditorHost
{
public:
    virtual ~SessionEditorHost() = default;

    virtual ChatSession *currentChatSession() const = 0;
    virtual bool isGenerating(const ChatSession *session) const = 0;
    virtual bool isPairedWithActiveGeneration(ChatRecord *question, ChatSession *session) const = 0;
    virtual void stopGenerating(ChatSession *session) = 0;
    virtual void resetForNewChat() = 0;
    virtual void stopSpeechIfNeeded(const QUuid &rowId) = 0;

    virtual void setSelectedSession(ChatSession *session) = 0;
    virtual void setIsGeneratingResponse(bool on) = 0;
    virtual void setTitle(const QString &title) = 0;
    // Replaces the shown rows in one change.
    virtual void setRows(const QList<QueryAnswerModel> &rows) = 0;
    // Removes every shown row with this id.
    virtual void removeRows(const QUuid &id) = 0;
    // Sets the question of the first shown row with this id.
    virtual void setRowQuestion(const QUuid &id, const QString &question) = 0;
};

// Opening a stored chat as rows, and the edits of stored chats: renaming and
// deleting sessions, deleting one question with its answer, changing the text
// of a question. Every change is saved at once; failures end in a console line.
class SessionEditor
{
public:
    // Both must outlive the editor; `context` is the store's main-thread context.
    SessionEditor(ObjectContext *context, SessionEditorHost *host);

    // Shows a stored session: its rows, its title and whether it is generating.
    // A deleted session changes nothing.
    void loadSessionMessages(ChatSession *session);

    // One row per question, oldest first, each with the answer that follows it.
    // Answers without a question and records of other kinds are left out.
    static QList<QueryAnswerModel> rows(const ChatSession *session);
    // The row of a question record; `createdAt` is now, not the stored time.
    static QueryAnswerModel queryAnswerModel(const ChatRecord *question, const std::optional<QString> &response);

    void renameUserSession(ChatSession *session, const QString &newName);
    // A shown session is replaced by a new chat first.
    void deleteUserSession(ChatSession *session);
    // Deletes them all with one save; the shown chat is the caller's affair.
    void deleteSessions(const QList<ChatSession *> &sessions);
    // Deletes the question with this id and its answer (stopping the answer
    // when it is being generated), and the session when nothing is left.
    void deleteQueryAnswer(const QUuid &messageID);
    // Sets the question's text (trimmed) in its row and record; blank text
    // changes nothing. The answer stays as it is.
    void renamePrompt(const QUuid &messageID, const QString &newPrompt);

private:
    bool saveWithConsoleLine(const QString &prefix);

    ObjectContext *m_context;
    SessionEditorHost *m_host;
};
