#pragma once

#include <QList>

class ChatRecord;
class ChatSession;

// Operations on a session's records that the chat engine uses everywhere.
namespace recordops {
// The session's records by createdAt, earliest first (stable).
QList<ChatRecord *> sortedRecords(const ChatSession *session);
// The records after the one the rolling summary ends with; all records when
// there is no marker or the marked record is gone.
QList<ChatRecord *> unsummarizedRecords(const ChatSession *session);
// The answer of a question: the first "assistant" record after it, unless a
// "user" record comes first. Null when there is none.
ChatRecord *pairedAssistantRecord(const ChatRecord *question, const ChatSession *session);
// Deletes a session that has no messages and no image, and saves at once.
// A failed save writes "Failed to delete empty session: <error>" to the console.
void deleteEmptySession(ChatSession *session);
}
