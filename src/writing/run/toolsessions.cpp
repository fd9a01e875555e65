/*
 * Creates the stored session of a writing tool, appends finished runs to it and reads the latest
 * run back. The ToolProfile supplies what differs between tools: titles, query type, sender types
 * and the label for the first save. storeRun() writes a question record and an answer record that
 * differ in sender type and date, and lastRun() relies on just those two fields to tell them apart
 * and to order them.
 */
#include "toolsessions.h"

#include "common/logging.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"

#include <QDateTime>
#include <QUuid>
#include <algorithm>

namespace toolsessions {

namespace {
const QString UserSender = QStringLiteral("user");
// The answer is dated after its question so that sorted records alternate.
constexpr int AnswerDelayMs = 100;
}

ChatSession *create(ObjectContext &context, const ToolProfile &profile)
{
    ChatSession *session = context.insertSession();
    session->setId(QUuid::createUuid());
    session->setCreatedAt(QDateTime::currentDateTimeUtc());
    session->setFirstTitle(profile.initialTitle);
    session->setQueryType(profile.queryType);
    context.saveOrLog(profile.creationSaveLabel);
    return session;
}

bool storeRun(ObjectContext &context, const ToolProfile &profile, ChatSession *session, const QString &question,
              const QString &answer, const QString &firstTitle)
{
    // Records without a live session would be stored as orphans.
    if (!session || !session->isUsable() || session->context() != &context)
        return false;
    // These changes stay in memory until the save below, so the session's fields and both records
    // are written by the same save.
    session->setQueryType(profile.queryType);
    if (profile.storesTitleWithRun)
        session->setFirstTitle(firstTitle);

    ChatRecord *asked = context.insertRecord();
    asked->setId(QUuid::createUuid());
    asked->setQuestion(question);
    asked->setCreatedAt(QDateTime::currentDateTimeUtc());
    asked->setSenderType(UserSender);

    ChatRecord *answered = context.insertRecord();
    answered->setId(QUuid::createUuid());
    answered->setQuestion(answer);
    // The clock is read again, so the offset counts from a moment after the question was dated. A
    // question at 12:00:00.000 gets an answer at about 12:00:00.100.
    answered->setCreatedAt(QDateTime::currentDateTimeUtc().addMSecs(AnswerDelayMs));
    answered->setSenderType(profile.answerSenderType);

    session->addToMessages(asked);
    session->addToMessages(answered);

    QString error;
    if (!context.save(&error))
        ploq::consoleLine(QStringLiteral("Core Data Save Error: ") + error);
    return true;
}

LastRun lastRun(const ChatSession *session, const ToolProfile &profile)
{
    LastRun last;
    if (!session || !session->isUsable())
        return last;
    // Messages are sorted here by date, so their order in the session does not matter; the stable
    // sort keeps records with equal dates in the order the session gave them.
    QList<ChatRecord *> records = session->messages();
    std::stable_sort(records.begin(), records.end(),
                     [](const ChatRecord *a, const ChatRecord *b) { return a->createdAt() < b->createdAt(); });
    for (const ChatRecord *record : std::as_const(records)) {
        const std::optional<QString> sender = record->senderType();
        if (!sender)
            continue;
        // Later records overwrite earlier ones, so the newest of each kind remains. Question and
        // answer are tracked apart: with records Q1, A1, Q2 the result is Q2 with A1. Senders that
        // are neither the user nor accepted by the profile are skipped.
        if (*sender == UserSender)
            last.question = record->question();
        else if (profile.acceptedAnswers.contains(*sender))
            last.answer = record->question();
    }
    return last;
}

}
