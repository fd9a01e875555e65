#include "chatharness.h"
#include "testmain.h"

#include "engine/chat/queryanswerlistmodel.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/recordops.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <memory>

namespace {
const QString SystemPrompt = QStringLiteral("You are a helpful AI assistant.\n");
const QString LongAnswer = QStringLiteral("One sentence arrives first. Then another one follows, slowly, "
                                          "piece by piece, until the user has seen enough of it.");

// LongAnswer has 115 characters, so pieces of 5 make 23 of them; at 0.05 s apart the answer takes
// a little over a second, long enough to be stopped midway.
QJsonObject slowAnswer(const QString &answer, double delay = 0.05)
{
    return {{"answer", answer}, {"pieceSize", 5}, {"pieceDelay", delay}};
}

// Walks the sorted records without leaving early, so the last assistant record wins. Gives nullptr
// when the session has none; the callers dereference the result at once and therefore first wait
// until some text has arrived.
ChatRecord *answerRecord(ChatSession *session)
{
    ChatRecord *answer = nullptr;
    for (ChatRecord *r : recordops::sortedRecords(session)) {
        if (r->senderTypeText() == QLatin1String("assistant"))
            answer = r;
    }
    return answer;
}
}

// Each test relies on starting with an empty store: stopAfterSomeTextKeepsIt leaves one stored
// conversation behind, yet later tests expect exactly one of their own or none.
class TestStop : public ChatTestCase
{
    Q_OBJECT

private slots:
    // Nothing arrived yet: the only turn goes, and its new conversation with it.
    void stopBeforeAnyTextRemovesTheTurn()
    {
        HomeScreenViewModel &vm = h->vm();
        // The delayed head keeps the answer from starting, so the stop surely comes before any
        // text.
        QVERIFY(m_standIn->pushFault({{"headDelay", 0.5}, {"answer", "too late"}}));
        vm.sendPromptAPIGemini(QStringLiteral("Hello?"), SystemPrompt);
        // A QPointer turns null if the session object is deleted, which a raw pointer would not
        // show.
        QPointer<ChatSession> session = vm.currentChatSession();
        // Selected as well as current, so that the checks below can see the stop clear both.
        vm.setSelectedSession(session);
        QTRY_VERIFY(vm.isGenerating(session));

        vm.stopGenerating(session);
        // No event loop runs between the stop and these checks, so the whole clean-up must happen
        // inside stopGenerating itself.
        QVERIFY(!session->isUsable());
        QCOMPARE(vm.currentChatSession(), nullptr);
        QCOMPARE(vm.selectedSession(), nullptr);
        QCOMPARE(vm.queryAnswer()->count(), 0);
        QVERIFY(!vm.isGeneratingResponse());

        // The late cancellation changes nothing more; a stop gives no text back.
        QVERIFY(h->waitIdle());
        // Longer than the 0.5 s head delay, so an answer that was still on its way would have
        // landed by now.
        QTest::qWait(700);
        QVERIFY(h->reloadStore().isEmpty());
        QCOMPARE(vm.inputFieldText(), QString());
        QVERIFY(!vm.sendFailedAlert()); // a stop is no failure
    }

    // Some text arrived: it stays, also after a restart.
    void stopAfterSomeTextKeepsIt()
    {
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault(slowAnswer(LongAnswer)));
        vm.sendPromptAPIGemini(QStringLiteral("Tell me"), SystemPrompt);
        ChatSession *session = vm.currentChatSession();
        // Two pieces of 5 characters are enough; value_or covers the time when the turn has no
        // response yet.
        QTRY_VERIFY(vm.queryAnswer()->at(0).response.value_or(QString()).size() >= 10);

        vm.stopGenerating(session);
        QVERIFY(!vm.isGenerating(session));
        QVERIFY(!vm.isGeneratingResponse());
        QVERIFY(vm.activeGeneratingSessionID() == std::nullopt);
        QVERIFY(h->waitIdle());

        // Read only once everything is idle, so that it is the final text to which the model and
        // the store are compared.
        const QString kept = answerRecord(session)->safeResponse();
        QVERIFY(LongAnswer.startsWith(kept));
        // The upper bound proves that the stop cut the answer short; a complete answer would also
        // pass the startsWith check.
        QVERIFY(kept.size() >= 10 && kept.size() < LongAnswer.size());
        QCOMPARE(vm.queryAnswer()->at(0).response, std::optional<QString>(kept));
        // Time for about six more pieces at 0.05 s each; any that still got through would make the
        // stored answer differ from the kept one.
        QTest::qWait(300);
        const auto stored = h->reloadStore();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0][0].answer, kept);
    }

    // Only the last question goes; earlier turns stay.
    void stopKeepsEarlierTurns()
    {
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault({{"answer", "first"}}));
        vm.sendPromptAPIGemini(QStringLiteral("First"), SystemPrompt);
        // The first turn must be finished before the second is sent, or the stop would not have a
        // completed turn to leave alone.
        QVERIFY(h->waitIdle());
        ChatSession *session = vm.currentChatSession();

        QVERIFY(m_standIn->pushFault({{"headDelay", 0.5}}));
        vm.sendPromptAPIGemini(QStringLiteral("Second"), SystemPrompt);
        QTRY_VERIFY(vm.isGenerating(session));
        vm.stopGenerating(session);

        QCOMPARE(vm.currentChatSession(), session);
        QCOMPARE(vm.queryAnswer()->count(), 1);
        QCOMPARE(vm.queryAnswer()->at(0).question, QStringLiteral("First"));
        QVERIFY(h->waitIdle());
        // Outlasts the 0.5 s head delay of the stopped turn before the store is read.
        QTest::qWait(700);
        const auto stored = h->reloadStore();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].size(), 1);
        QCOMPARE(stored[0][0].answer, QStringLiteral("first"));
    }

    // A stop before the send task ran: nothing leaves, nothing stays generating.
    void stopBeforeTheSendTaskPostsNothing()
    {
        HomeScreenViewModel &vm = h->vm();
        vm.sendPromptAPIGemini(QStringLiteral("Never mind"), SystemPrompt);
        ChatSession *session = vm.currentChatSession();
        // Called without returning to the event loop after the send, so the queued send task has
        // had no chance to run. The session already exists, because the send creates it before it
        // returns.
        vm.stopGenerating(session);
        QCOMPARE(vm.currentChatSession(), nullptr);

        // Lets the queued send task run and find its turn gone.
        QTest::qWait(500);
        QVERIFY(!vm.isAnyResponseGenerating());
        QVERIFY(!vm.isGenerating(session));
        QVERIFY(h->chatRequests().isEmpty());
        QVERIFY(h->requestsOf(QStringLiteral("title")).isEmpty());
        QVERIFY(h->reloadStore().isEmpty());
    }

    // The request is sealed off the GUI thread; a stop that comes while it is
    // being sealed still wins: nothing is posted. The thread pool is held
    // busy so that the sealing waits while the GUI thread goes on.
    void stopWhileSealingPostsNothing()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        QSemaphore release;
        QSemaphore started;
        const int threads = pool->maxThreadCount();
        // One blocker for each pool thread: a single free thread would be enough to do the sealing
        // before the stop.
        for (int i = 0; i < threads; ++i) {
            pool->start([&] {
                started.release();
                release.acquire();
            });
        }
        // Each blocker releases one permit as it starts, so getting all of them means that every
        // thread is really held, not merely that the tasks are queued.
        QVERIFY(started.tryAcquire(threads, 10000));
        // A failing QVERIFY returns from the function; the guard then frees the threads, which
        // would otherwise wait on a semaphore that is going out of scope.
        auto unblock = qScopeGuard([&] { release.release(threads); });

        HomeScreenViewModel &vm = h->vm();
        vm.setInputFieldText(QStringLiteral("Big question"));
        vm.sendPromptAPIGemini(QStringLiteral("Big question"), SystemPrompt);
        ChatSession *session = vm.currentChatSession();
        QTest::qWait(200); // the send task runs and hands the sealing to the pool
        // Shows that the request is under way while the pool is blocked; without this the test
        // could pass with nothing to stop.
        QVERIFY(vm.isAnyResponseGenerating());
        vm.stopGenerating(session);
        // Dismissed because the next line releases by hand; the pool must be free before
        // waitForDone, and the guard would act only at the end of the scope.
        unblock.dismiss();
        release.release(threads);
        QVERIFY(pool->waitForDone(10000));
        // The sealing is done once the pool is empty, but what it hands back to the GUI thread
        // needs the event loop to turn.
        QTest::qWait(300);

        QVERIFY(!vm.isAnyResponseGenerating());
        QVERIFY(!vm.isGenerating(session));
        QVERIFY(h->chatRequests().isEmpty());
        QCOMPARE(vm.currentChatSession(), nullptr);
        QVERIFY(h->reloadStore().isEmpty());
    }

    // Stopping a conversation that is not on screen leaves the shown chat alone.
    void stopOffScreenKeepsTheShownChat()
    {
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault(slowAnswer(LongAnswer)));
        vm.sendPromptAPIGemini(QStringLiteral("Older"), SystemPrompt);
        ChatSession *older = vm.currentChatSession();
        QTRY_VERIFY(answerRecord(older)->safeResponse().size() >= 5);
        // Takes the older conversation off the screen while its answer is still arriving, leaving
        // no current session.
        vm.resetForNewChat();

        vm.stopGenerating(older);
        QCOMPARE(vm.currentChatSession(), nullptr);
        QCOMPARE(vm.queryAnswer()->count(), 0);
        // The same two checks follow again after the wait, since the late cancellation could bring
        // the older chat back on screen even if the stop itself did not.
        QVERIFY(h->waitIdle());
        QCOMPARE(vm.currentChatSession(), nullptr);
        QCOMPARE(vm.queryAnswer()->count(), 0);
        QVERIFY(!answerRecord(older)->safeResponse().isEmpty());
        QCOMPARE(h->reloadStore().size(), 1);
    }
};

PLOQ_TEST_MAIN(TestStop)
#include "tst_stop.moc"
