/*
 * Runs RollingSummarizer against a StandIn backend and checks when a summary request goes out,
 * what it contains and what the reply does to the conversation. A typical test fills a session
 * with turns, calls summarizeIfNeeded(), waits in settle(), then reads the recorded requests
 * together with the session's summary text and marker. The marker is the id of the last message a
 * summary covers, and only messages after it count toward the next request. The StandIn is shared
 * by the tests and reset before each, and a special reply has to be queued with pushFault() before
 * the request it is meant for.
 */
#include "../support/consolecapture.h"
#include "../support/sessionfixture.h"
#include "engine/session/rollingsummary.h"
#include "engine/store/recordops.h"
#include "standin.h"
#include "testmain.h"

#include <QJsonArray>

using sessiontest::Store;

class TestSummary : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandIn> m_standIn;
    QTemporaryDir m_dir;

    using Rig = sessiontest::RequestRig<RollingSummarizer>;
    // Dereferences m_standIn, so it can be used only once initTestCase() has created the StandIn.
    std::unique_ptr<Rig> rig() const { return sessiontest::makeRig<RollingSummarizer>(m_dir, *m_standIn); }

    // Picks the recorded "summary" requests and unwraps the "request" object of each, in recorded
    // order, so last() is the newest.
    QList<QJsonObject> summaryRequests() const
    {
        QList<QJsonObject> result;
        for (const QJsonObject &r : sessiontest::requestsOn(*m_standIn, QLatin1String("summary")))
            result.append(r.value(QStringLiteral("request")).toObject());
        return result;
    }

    // Waits until no summary request is pending and the write-back had its turn.
    static void settle(RollingSummarizer &summarizer, const QUuid &id)
    {
        // Works on the id rather than the session, so it can still be used after the session has
        // been deleted. A timeout returns from this helper only, and the calling test carries on
        // with its own checks.
        QTRY_VERIFY(!summarizer.isPending(id));
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_standIn = std::make_unique<StandIn>();
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
    }
    // Qt Test calls this before each test function and each data row, so request counts start from
    // zero there too.
    void init() { QVERIFY(m_standIn->reset()); }

    void transcriptText()
    {
        Store store;
        ChatSession *s = store.addSession();
        store.addTurn(s, 0, QStringLiteral(" Hi "), QStringLiteral(" Hello! "));
        const auto records = RollingSummarizer::summarizableRecords(s);
        // Each message is trimmed on its own before it gets its prefix; trimming only the joined
        // text would leave the spaces around "Hi" in the middle.
        QCOMPARE(RollingSummarizer::transcript(records), QStringLiteral("User: Hi\nAssistant: Hello!"));
    }

    // Which records count, and how each becomes a line.
    void summarizableRecords()
    {
        Store store;
        ChatSession *s = store.addSession();
        store.addRecord(s, QStringLiteral("user"), 0, QStringLiteral("First\nquestion  "));
        store.addRecord(s, QStringLiteral("assistant"), 100, QStringLiteral(" \n ")); // empty answer
        store.addRecord(s, QStringLiteral("AIDoc"), 200, QStringLiteral("tool output")); // other kind
        // Built by hand so that the sender stays unset. The record has text and a valid time,
        // which leaves the missing sender as the only reason to skip it.
        ChatRecord *noType = store.context()->insertRecord();
        noType->setId(QUuid::createUuid());
        noType->setCreatedAt(sessiontest::at(300));
        noType->setQuestion(QStringLiteral("no sender"));
        s->addToMessages(noType);
        store.addRecord(s, QStringLiteral("user"), 400, QString()); // missing text
        store.addRecord(s, QStringLiteral("assistant"), 500, QStringLiteral("An answer\n\nwith lines"));

        const auto records = RollingSummarizer::summarizableRecords(s);
        // Two of six remain. Blank text, missing text, another kind and no sender each rule a
        // record out, while line breaks inside a kept message survive into the transcript.
        QCOMPARE(records.size(), 2);
        QCOMPARE(RollingSummarizer::transcript(records),
                 QStringLiteral("User: First\nquestion\nAssistant: An answer\n\nwith lines"));
    }

    void promptText()
    {
        // A stored summary of white space alone counts as none, so the prompt takes the "no
        // existing summary" wording.
        const QString first = RollingSummarizer::summaryPrompt(QStringLiteral("  \n"), QStringLiteral("User: Hi"));
        QVERIFY(first.startsWith(QStringLiteral("You maintain a running summary")));
        QVERIFY(first.endsWith(QStringLiteral(
            "output only the summary.\n\nThere is no existing summary yet.\n\nNew messages:\nUser: Hi")));
        // 538 is the UTF-8 length of the fixed instructions up to and including the blank line
        // after them. With an empty transcript only the tail given here follows, so a change of
        // length in the instructions shows up at this line.
        QCOMPARE(RollingSummarizer::summaryPrompt(QStringLiteral(" "), QString()).toUtf8().size(),
                 538 + int(strlen("There is no existing summary yet.\n\nNew messages:\n")));

        // The stored summary goes in unchanged, not trimmed.
        const QString later
            = RollingSummarizer::summaryPrompt(QStringLiteral(" Old facts.\n"), QStringLiteral("User: Hi"));
        // Three line breaks follow "Old facts.": one belongs to the stored summary, two separate
        // the sections.
        QVERIFY(later.contains(QStringLiteral("\n\nExisting summary:\n Old facts.\n\n\nNew messages:\nUser: Hi")));
    }

    // Two completed turns (four messages) start nothing; the third turn starts
    // exactly one request, and after the reply the marker is the third answer
    // and nothing is left unsummarised.
    void thirdTurnSummarises()
    {
        auto r = rig();
        ChatSession *s = r->store.addSession();
        const QUuid id = *s->safeID();
        // Queued before the turns are added, so it is ready for the first summary request. The
        // spaces and line break around the answer let the later check see that the reply is
        // trimmed.
        QVERIFY(m_standIn->pushFault({{QStringLiteral("answer"), QStringLiteral("  Talked about Paris and Lyon.\n")}},
                                     QStringLiteral("summary")));

        r->store.addTurn(s, 0, QStringLiteral("Paris?"), QStringLiteral("A city."));
        r->requester.summarizeIfNeeded(s);
        r->store.addTurn(s, 1000, QStringLiteral("Lyon?"), QStringLiteral("Another city."));
        r->requester.summarizeIfNeeded(s);
        // Messages are counted, not turns. Four are too few; the third turn brings the count to
        // six.
        QVERIFY(!r->requester.isPending(id));
        QVERIFY(r->store.context()->save());

        ChatRecord *third = r->store.addTurn(s, 2000, QStringLiteral("Nice?"), QStringLiteral("By the sea."));
        r->requester.summarizeIfNeeded(s);
        QVERIFY(r->requester.isPending(id));
        // At most one per conversation.
        r->requester.summarizeIfNeeded(s);
        settle(r->requester, id);

        const QList<QJsonObject> sent = summaryRequests();
        QCOMPARE(sent.size(), 1);
        const QJsonObject request = sent.first();
        QCOMPARE(request.value(QStringLiteral("systemPrompt")).toString(), QStringLiteral("summary-generator"));
        QCOMPARE(request.value(QStringLiteral("model")).toString(), QStringLiteral("gemini-test-model"));
        QCOMPARE(request.value(QStringLiteral("isWebSearchEnabled")), QJsonValue(false));
        // The conversation travels inside the prompt, so the history stays empty; filling both
        // would send the messages twice.
        QCOMPARE(request.value(QStringLiteral("chatHistory")).toArray().size(), 0);
        QVERIFY(!request.contains(QStringLiteral("image")) && !request.contains(QStringLiteral("file")));
        // The whole prompt as the backend receives it.
        const QString expectedPrompt = QStringLiteral(
            "You maintain a running summary of a conversation between a user and an assistant.\n"
            "\n"
            "Rewrite the existing summary so that it also covers the new messages below.\n"
            "\n"
            "Rules:\n"
            "- Write in the SAME LANGUAGE as the conversation.\n"
            "- Keep every fact, decision, name, number, preference and unresolved question that still matters.\n"
            "- Drop pleasantries, repetition and anything already superseded.\n"
            "- Write compact prose or short bullet points, no more than 250 words.\n"
            "- Do NOT answer the conversation, do NOT add new information, output only the summary.\n"
            "\n"
            "There is no existing summary yet.\n"
            "\n"
            "New messages:\n"
            "User: Paris?\n"
            "Assistant: A city.\n"
            "User: Lyon?\n"
            "Assistant: Another city.\n"
            "User: Nice?\n"
            "Assistant: By the sea.");
        QCOMPARE(request.value(QStringLiteral("prompt")).toString(), expectedPrompt);

        QCOMPARE(s->safeSummaryText(), QStringLiteral("Talked about Paris and Lyon."));
        QCOMPARE(s->safeLastSummarizedMessageID(), third->safeID());
        QVERIFY(recordops::unsummarizedRecords(s).isEmpty());
        // Copied out before the store is reopened. From then on the test uses plain ids and
        // fetches the session again instead of relying on objects of the earlier context.
        const std::optional<QUuid> thirdId = third->safeID();

        // Survives a restart.
        r->store.reopen();
        ChatSession *again = r->store.find(id);
        QVERIFY(again);
        QCOMPARE(again->safeSummaryText(), QStringLiteral("Talked about Paris and Lyon."));
        QCOMPARE(again->safeLastSummarizedMessageID(), thirdId);

        // The next summary starts from the stored one, after five more messages
        // (a new run: the summarizer of the reopened store).
        RollingSummarizer summarizer(&r->http, &r->settings, r->store.context());
        // The times continue after the third turn, so these four messages sort behind the marker
        // and are the only ones not yet summarised.
        for (int i = 0; i < 2; ++i)
            r->store.addTurn(again, 3000 + i * 1000, QStringLiteral("More %1").arg(i), QStringLiteral("Yes %1").arg(i));
        summarizer.summarizeIfNeeded(again);
        // Four messages after the marker are again too few. The single question added next is the
        // fifth and starts a request, so the limit is five and a turn need not be complete.
        QVERIFY(!summarizer.isPending(id));
        r->store.addRecord(again, QStringLiteral("user"), 6000, QStringLiteral("Last"));
        summarizer.summarizeIfNeeded(again);
        settle(summarizer, id);
        QCOMPARE(summaryRequests().size(), 2);
        // "More 0" directly follows the heading: the turns about Paris, Lyon and Nice are now
        // represented by the stored summary alone and are not sent again.
        QVERIFY(summaryRequests()
                    .last()
                    .value(QStringLiteral("prompt"))
                    .toString()
                    .contains(QStringLiteral(
                        "Existing summary:\nTalked about Paris and Lyon.\n\nNew messages:\nUser: More 0")));
    }

    // A turn whose answer stayed empty counts only its question.
    void emptyAnswerCountsQuestionOnly()
    {
        auto r = rig();
        ChatSession *s = r->store.addSession();
        r->store.addTurn(s, 0, QStringLiteral("One"), QStringLiteral("1"));
        r->store.addTurn(s, 1000, QStringLiteral("Two"), QString());
        r->store.addRecord(s, QStringLiteral("user"), 2000, QStringLiteral("Three"));
        r->requester.summarizeIfNeeded(s);
        // Counted so far are "One", "1", "Two" and "Three", which makes four. Had the empty answer
        // counted, this would be five and a request would already be pending. The answer "3" is
        // the real fifth.
        QVERIFY(!r->requester.isPending(*s->safeID()));
        r->store.addRecord(s, QStringLiteral("assistant"), 2100, QStringLiteral("3"));
        r->requester.summarizeIfNeeded(s);
        QVERIFY(r->requester.isPending(*s->safeID()));
        settle(r->requester, *s->safeID());
    }

    // Replies that must leave summary and marker as they were.
    void repliesThatChangeNothing_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        // The one console line expected for the reply; an empty value means that nothing may be
        // logged.
        QTest::addColumn<QString>("console");
        QTest::newRow("blank reply") << QJsonObject {{QStringLiteral("answer"), QStringLiteral(" \n\t ")}} << QString();
        QTest::newRow("empty reply") << QJsonObject {{QStringLiteral("empty"), true}} << QString();
        // An error page must not replace the context.
        QTest::newRow("status 503") << QJsonObject {{QStringLiteral("status"), 503},
                                                    {QStringLiteral("body"), QStringLiteral("Service Unavailable")}}
                                    << QStringLiteral("Summary Generation Error: HTTP 503: Service Unavailable");
        QTest::newRow("status 400") << QJsonObject {{QStringLiteral("status"), 400},
                                                    {QStringLiteral("body"), QStringLiteral("bad")}}
                                    << QStringLiteral("Summary Generation Error: HTTP 400: bad");
    }
    void repliesThatChangeNothing()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QString, console);
        ConsoleCapture capture;
        auto r = rig();
        ChatSession *s = r->store.addSession();
        s->setSummaryText(QStringLiteral("Earlier context."));
        ChatRecord *marker = r->store.addTurn(s, 0, QStringLiteral("Old"), QStringLiteral("Older"));
        // The marker sits on the old turn, so the three turns added below give six open messages,
        // enough for a request.
        s->setLastSummarizedMessageID(marker->safeID());
        for (int i = 1; i <= 3; ++i)
            r->store.addTurn(s, i * 1000, QStringLiteral("Q%1").arg(i), QStringLiteral("A%1").arg(i));
        // Saved before the request, so that hasChanges() further down reports only what handling
        // the reply has touched.
        QVERIFY(r->store.context()->save());
        QVERIFY(m_standIn->pushFault(fault, QStringLiteral("summary")));

        r->requester.summarizeIfNeeded(s);
        settle(r->requester, *s->safeID());
        QCOMPARE(summaryRequests().size(), 1);
        QCOMPARE(s->safeSummaryText(), QStringLiteral("Earlier context."));
        QCOMPARE(s->safeLastSummarizedMessageID(), marker->safeID());
        QVERIFY(!r->store.context()->hasChanges());
        // Blank and empty replies are dropped silently, while an HTTP error is logged exactly once
        // with its status and body.
        QCOMPARE(capture.lines(), console.isEmpty() ? QStringList() : QStringList {console});

        // The next completed answer tries again.
        r->requester.summarizeIfNeeded(s);
        // Since the marker did not move, the same six messages are still open and a new call is
        // enough to retry. The queued fault was used up by the first request, so this one gets a
        // normal reply and the marker advances to the newest record.
        settle(r->requester, *s->safeID());
        QCOMPARE(summaryRequests().size(), 2);
        QCOMPARE(s->safeLastSummarizedMessageID(), recordops::sortedRecords(s).last()->safeID());
    }

    void transportAndSealingFailures()
    {
        ConsoleCapture capture;
        auto r = rig();
        ChatSession *s = r->store.addSession();
        for (int i = 0; i < 3; ++i)
            r->store.addTurn(s, i * 1000, QStringLiteral("Q%1").arg(i), QStringLiteral("A%1").arg(i));

        // Nothing is expected to listen on this local port, so the connection itself fails. The
        // existing summarizer has to pick up the changed setting, as it is not created anew.
        r->settings.setValue(Settings::BackendBaseURL, QStringLiteral("http://127.0.0.1:1"));
        r->requester.summarizeIfNeeded(s);
        settle(r->requester, *s->safeID());
        QCOMPARE(capture.lines().size(), 1);
        QVERIFY(capture.lines().first().startsWith(QStringLiteral("Summary Generation Error: ")));

        // The base URL is still unreachable, yet the message now has the "Setup" prefix: an
        // unusable key ends the attempt while the request is being prepared, before anything is
        // sent.
        r->settings.setValue(Settings::BackendPublicKey, QStringLiteral("AAAA"));
        r->requester.summarizeIfNeeded(s);
        settle(r->requester, *s->safeID());
        QCOMPARE(capture.lines().size(), 2);
        QVERIFY(capture.lines().last().startsWith(QStringLiteral("Summary Request Setup Error: ")));
        QVERIFY(s->safeSummaryText().isEmpty());
        // Neither failure may set the marker. If one did, these messages would count as summarised
        // although no summary covers them.
        QVERIFY(!s->safeLastSummarizedMessageID());
    }

    void deletedWhilePending()
    {
        auto r = rig();
        ChatSession *s = r->store.addSession();
        // Copied now, because the session is deleted before the id is needed again.
        const QUuid id = *s->safeID();
        for (int i = 0; i < 3; ++i)
            r->store.addTurn(s, i * 1000, QStringLiteral("Q%1").arg(i), QStringLiteral("A%1").arg(i));
        QVERIFY(r->store.context()->save());
        QVERIFY(m_standIn->pushFault({{QStringLiteral("headDelay"), 0.3}}, QStringLiteral("summary")));
        r->requester.summarizeIfNeeded(s);
        // Waits until the StandIn has received the request. Together with the delayed reply this
        // places the deletion between request and answer; deleting earlier could miss the case
        // under test.
        QTRY_COMPARE(summaryRequests().size(), 1);
        r->store.context()->deleteObject(s);
        QVERIFY(r->store.context()->save());
        settle(r->requester, id);
        // The deletion is already saved, so a pending change here would mean that the late reply
        // wrote to the deleted session or created something in its place.
        QVERIFY(!r->store.context()->hasChanges());
        QVERIFY(!r->store.find(id));
    }
};

PLOQ_TEST_MAIN(TestSummary)
#include "tst_summary.moc"
