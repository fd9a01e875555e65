/*
 * Orders a chat session's records by time, picks out those not yet summarized, finds the answer to
 * a question, and removes a session with nothing in it. Both lookups start from sortedRecords(),
 * so they agree on what comes "after" a record.
 */
#include "recordops.h"

#include "chatrecord.h"
#include "chatsession.h"
#include "common/logging.h"
#include "objectcontext.h"

#include <algorithm>

namespace recordops {

QList<ChatRecord *> sortedRecords(const ChatSession *session)
{
    if (!session)
        return {};
    QList<ChatRecord *> records = session->messages();
    std::stable_sort(records.begin(), records.end(),
                     [](const ChatRecord *a, const ChatRecord *b) { return a->createdAt() < b->createdAt(); });
    return records;
}

QList<ChatRecord *> unsummarizedRecords(const ChatSession *session)
{
    const QList<ChatRecord *> records = sortedRecords(session);
    const std::optional<QUuid> marker = session ? session->lastSummarizedMessageID() : std::nullopt;
    if (!marker)
        return records;
    for (qsizetype i = 0; i < records.size(); ++i) {
        // With records A, B, C and the marker on B, mid(2) gives just C; a marker on the last
        // record gives an empty list.
        if (records[i]->safeID() == marker)
            return records.mid(i + 1);
    }
    return records;
}

ChatRecord *pairedAssistantRecord(const ChatRecord *question, const ChatSession *session)
{
    if (!question)
        return nullptr;
    const QList<ChatRecord *> records = sortedRecords(session);
    const qsizetype at = records.indexOf(const_cast<ChatRecord *>(question));
    if (at < 0)
        return nullptr;
    for (qsizetype i = at + 1; i < records.size(); ++i) {
        // A record with no sender type, or another one, matches neither test and is passed over.
        const std::optional<QString> sender = records[i]->senderType();
        if (sender == QLatin1String("assistant"))
            return records[i];
        if (sender == QLatin1String("user"))
            return nullptr;
    }
    return nullptr;
}

void deleteEmptySession(ChatSession *session)
{
    if (!session || !session->isUsable())
        return;
    if (session->hasImageData())
        return;
    if (session->hasMessages())
        return;
    // Fetched before the deletion: a session that was never saved is detached at once, and
    // context() is null from then on.
    ObjectContext *context = session->context();
    context->deleteObject(session);
    QString error;
    if (!context->save(&error))
        ploq::consoleLine(QStringLiteral("Failed to delete empty session: ") + error);
}
}
