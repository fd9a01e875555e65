/*
 * These tests check how stored records become the history sent with a prompt, which attachment
 * goes along, and how GenerationState tracks the chats being answered. Conversation builds the
 * records in memory with rising timestamps, and the tests pass them on in that order together with
 * the id of the current question. No server or event loop is involved, so every step takes effect
 * at once.
 */
#include "engine/chat/generationstate.h"
#include "engine/chat/historybuilder.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "testmain.h"

#include <QTest>

using HistoryBuilder::ResolvedAttachment;

namespace {
// A conversation built in memory, one record per call, a second apart.
struct Conversation
{
    // The session and records are raw pointers obtained from this context. Each Conversation has
    // its own, so deleting from one leaves the other's objects intact.
    ObjectContext context {QString()};
    ChatSession *session = nullptr;
    // A fixed start makes the timestamps repeatable; the first record is created at 1'700'000'001.
    QDateTime clock = QDateTime::fromSecsSinceEpoch(1'700'000'000);

    Conversation()
    {
        session = context.insertSession();
        session->setId(QUuid::createUuid());
    }

    // A null sender leaves the sender type unset. qstrcmp() accepts null and reports it as
    // different from "assistant", so such text is stored as a question.
    ChatRecord *add(const char *sender, const QString &text = {})
    {
        ChatRecord *r = context.insertRecord();
        r->setId(QUuid::createUuid());
        r->setCreatedAt(clock = clock.addSecs(1));
        if (sender)
            r->setSenderType(QString::fromLatin1(sender));
        if (qstrcmp(sender, "assistant") == 0)
            r->setResponse(text);
        else
            r->setQuestion(text);
        session->addToMessages(r);
        return r;
    }
    QList<ChatRecord *> records() const
    {
        QList<ChatRecord *> list = session->messages();
        // std::sort does not keep the order of equal elements, but add() gives every record its
        // own second, so the result is definite.
        std::sort(list.begin(), list.end(),
                  [](ChatRecord *a, ChatRecord *b) { return a->createdAt() < b->createdAt(); });
        return list;
    }
};

QStringList flatten(const QList<GeminiChatHistoryItem> &items)
{
    QStringList out;
    // value(0) yields a default part for an item without parts, which then shows up as "role:"
    // instead of stopping the test.
    for (const GeminiChatHistoryItem &item : items)
        out << item.role + QLatin1Char(':') + item.parts.value(0).text;
    return out;
}

const std::optional<QString> none;
std::optional<QString> text(const char *t)
{
    return QString::fromLatin1(t);
}
}

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    // Of nine records three survive, with their text trimmed. Blank texts, other or unset sender
    // types and the current turn are left out, while a question whose answer failed is kept.
    void historyItems()
    {
        Conversation c;
        c.add("user", QStringLiteral("  first question \n"));
        c.add("assistant", QStringLiteral("first answer\n"));
        c.add("user", QStringLiteral("failed question"));
        c.add("assistant", QStringLiteral("  \n")); // a failed turn's empty answer
        c.add("user", QStringLiteral(" \t ")); // blank question
        c.add("business_generator", QStringLiteral("tool text"));
        c.add(nullptr, QStringLiteral("no sender"));
        // Its id marks the current question, whose text travels as the prompt; leaving it in the
        // history would send it twice.
        ChatRecord *current = c.add("user", QStringLiteral("asked now"));
        c.add("assistant", QString());

        QCOMPARE(flatten(HistoryBuilder::buildChatHistory(c.records(), current->id())),
                 (QStringList {u"user:first question"_qs, u"model:first answer"_qs, u"user:failed question"_qs}));
    }

    void onlyTheCurrentTurnSendsNoHistory()
    {
        Conversation c;
        ChatRecord *current = c.add("user", QStringLiteral("hello"));
        c.add("assistant", QString());
        QVERIFY(HistoryBuilder::buildChatHistory(c.records(), current->id()).isEmpty());
    }

    void attachmentToSend()
    {
        Conversation c;
        ChatRecord *older = c.add("user", QStringLiteral("pdf and image"));
        older->setPdfBase64(QStringLiteral("UERG"));
        older->setImageBase64(QStringLiteral("SU1H"));
        c.add("assistant", QStringLiteral("ok"));
        ChatRecord *plant = c.add("user", QStringLiteral("plant only"));
        plant->setPlantImageBase64(QStringLiteral("UExBTlQ="));
        // An empty image counts as absent; otherwise it would hide the plant photo in the same
        // record.
        plant->setImageBase64(QString(""));
        ChatRecord *current = c.add("user", QStringLiteral("now"));
        // This stored image must not turn up in the third case below, which shows that the current
        // record is skipped by its id.
        current->setImageBase64(QStringLiteral("Q1VS"));

        const auto records = c.records();
        // The turn's own attachment wins.
        QCOMPARE(HistoryBuilder::resolveAttachment(text("T1dO"), none, records, current->id()),
                 (ResolvedAttachment {text("T1dO"), none}));
        QCOMPARE(HistoryBuilder::resolveAttachment(none, text("RklMRQ=="), records, current->id()),
                 (ResolvedAttachment {none, text("RklMRQ==")}));
        // Without one: the newest earlier question, skipping the current one; a
        // plant photo goes as the image.
        QCOMPARE(HistoryBuilder::resolveAttachment(none, none, records, current->id()),
                 (ResolvedAttachment {text("UExBTlQ="), none}));
        // Its PDF wins over its image.
        c.context.deleteObject(plant);
        // The records are read again because the earlier list still holds the deleted pointer. An
        // empty file argument counts as no attachment, so the search goes on to the oldest
        // question.
        QCOMPARE(HistoryBuilder::resolveAttachment(none, text(""), c.records(), current->id()),
                 (ResolvedAttachment {none, text("UERG")}));
        // Nothing anywhere: the arguments as they came.
        Conversation bare;
        ChatRecord *q = bare.add("user", QStringLiteral("q"));
        // The empty string comes back as an empty string and is not turned into an absent value.
        QCOMPARE(HistoryBuilder::resolveAttachment(text(""), none, bare.records(), q->id()),
                 (ResolvedAttachment {text(""), none}));
    }

    void generationState()
    {
        Conversation one;
        Conversation two;
        GenerationState state;
        // The ids are copied up front because they are still needed as keys after the sessions
        // have been deleted.
        const QUuid id1 = *one.session->safeID();
        const QUuid id2 = *two.session->safeID();
        ChatRecord *q1 = one.add("user", QStringLiteral("q"));
        ChatRecord *a1 = one.add("assistant");
        ChatRecord *older = two.add("user", QStringLiteral("older"));
        two.add("assistant", QStringLiteral("done"));
        ChatRecord *q2 = two.add("user", QStringLiteral("q2"));
        ChatRecord *a2 = two.add("assistant");

        // Started but not yet posted: owned, not generating.
        state.setActive(one.session, id1);
        state.setAssistantRecord(id1, a1);
        QVERIFY(!state.isGenerating(one.session));
        QVERIFY(state.ownsActiveGeneration(one.session));
        // The question just before the assistant record belongs to the running turn, even before
        // anything is generated.
        QVERIFY(state.isPairedWithActiveGeneration(q1, one.session));

        // Making the second chat active takes ownership from the first, but the first chat's
        // assistant record stays filed under id1 until it is pruned.
        state.setActive(two.session, id2);
        state.setAssistantRecord(id2, a2);
        QVERIFY(state.ownsActiveGeneration(two.session));
        QVERIFY(!state.ownsActiveGeneration(one.session));
        QVERIFY(state.isPairedWithActiveGeneration(q2, two.session));
        // This question already has its own answer, "done", so being in the active chat is not
        // enough to pair it.
        QVERIFY(!state.isPairedWithActiveGeneration(older, two.session));
        QVERIFY(!state.isGenerating(nullptr));

        // The first conversation is deleted while it streams: only its entry goes.
        state.setGeneratingResponse(true);
        // The deleted chat is not the active one, so pruning has to leave the active id, its
        // assistant record and the generating flag alone.
        one.context.deleteObject(one.session);
        state.pruneStaleGenerationState();
        QVERIFY(state.assistantRecord(id1) == nullptr);
        QCOMPARE(state.assistantRecord(id2), a2);
        QCOMPARE(state.activeGeneratingSessionID(), std::optional<QUuid>(id2));
        QVERIFY(state.isGeneratingResponse());

        // Then the active one goes too.
        two.context.deleteObject(two.session);
        // With the active session gone, the purge clears the session, the id and the flag
        // together; a flag left set would claim an answer for a chat that no longer exists.
        state.purgeInvalidGeneratingSession();
        QCOMPARE(state.generatingChatSession(), nullptr);
        QCOMPARE(state.activeGeneratingSessionID(), std::nullopt);
        QVERIFY(!state.isGeneratingResponse());
    }
};

PLOQ_TEST_MAIN(TestHistory)
#include "tst_history.moc"
