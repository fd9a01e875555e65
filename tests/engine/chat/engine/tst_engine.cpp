#include "chatharness.h"
#include "testmain.h"

#include "engine/chat/queryanswerlistmodel.h"
#include "engine/session/rollingsummary.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/recordops.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
const QString SystemPrompt = QStringLiteral("You are a helpful AI assistant.\n");
}

// The engine object as a whole: its reaction to merges, New Chat while an
// answer streams, and the rolling summary between turns.
class TestEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandIn> m_standIn;
    std::unique_ptr<ChatHarness> h;

private slots:
    void initTestCase()
    {
        m_standIn = std::make_unique<StandIn>();
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
    }

    void init()
    {
        QVERIFY(m_standIn->reset());
        h = std::make_unique<ChatHarness>(*m_standIn);
        QVERIFY(h->start());
    }

    void cleanup()
    {
        if (h)
            h->waitIdle(5000);
        h.reset();
    }

    void mergeReloadsOnlyAnIdleShownChat()
    {
        HomeScreenViewModel &vm = h->vm();
        QSignalSpy resets(vm.queryAnswer(), &QAbstractItemModel::modelReset);

        // No chat shown: nothing happens.
        emit h->events().chatsDidMergeFromCloud();
        QCOMPARE(resets.size(), 0);

        QVERIFY(m_standIn->pushFault({{"answer", "stored"}}));
        vm.sendPromptAPIGemini(QStringLiteral("Q"), SystemPrompt);
        QVERIFY(h->waitIdle());
        ChatSession *session = vm.currentChatSession();

        // A change made behind the rows' back shows after the merge.
        recordops::sortedRecords(session).last()->setResponse(QStringLiteral("merged"));
        resets.clear();
        emit h->events().chatsDidMergeFromCloud();
        QCOMPARE(resets.size(), 1);
        QCOMPARE(vm.queryAnswer()->at(0).response, std::optional<QString>(QStringLiteral("merged")));

        // While the shown chat is answering, its rows are left alone.
        QVERIFY(m_standIn->pushFault({{"answer", "slow answer text"}, {"pieceSize", 2}, {"pieceDelay", 0.02}}));
        vm.sendPromptAPIGemini(QStringLiteral("Q2"), SystemPrompt);
        QTRY_VERIFY(vm.isGenerating(session));
        resets.clear();
        emit h->events().chatsDidMergeFromCloud();
        QCOMPARE(resets.size(), 0);
        QVERIFY(h->waitIdle());

        // A shown chat deleted by the merge: the rows stay as they were.
        const int rows = vm.queryAnswer()->count();
        h->context()->deleteObject(session);
        resets.clear();
        emit h->events().chatsDidMergeFromCloud();
        QCOMPARE(resets.size(), 0);
        QCOMPARE(vm.queryAnswer()->count(), rows);
    }

    // New Chat while an answer streams: the rows go, the answer is still stored.
    void newChatWhileAnswering()
    {
        HomeScreenViewModel &vm = h->vm();
        const QString answer = QStringLiteral("An answer that keeps arriving after New Chat.");
        QVERIFY(m_standIn->pushFault({{"answer", answer}, {"pieceSize", 4}, {"pieceDelay", 0.02}}));
        vm.sendPromptAPIGemini(QStringLiteral("Keep going"), SystemPrompt);
        ChatSession *session = vm.currentChatSession();
        QTRY_VERIFY(vm.isGenerating(session));
        vm.resetForNewChat();
        QCOMPARE(vm.queryAnswer()->count(), 0);
        QCOMPARE(vm.currentChatSession(), nullptr);
        QCOMPARE(vm.title(), QString());

        QSignalSpy rowChanges(vm.queryAnswer(), &QAbstractItemModel::dataChanged);
        QSignalSpy rowResets(vm.queryAnswer(), &QAbstractItemModel::modelReset);
        QVERIFY(h->waitIdle());
        QCOMPARE(rowChanges.size(), 0);
        QCOMPARE(rowResets.size(), 0);
        QCOMPARE(recordops::sortedRecords(session).last()->safeResponse(), answer);
    }

    // The third completed turn asks for one summary; the next turn sends the
    // summary in place of the turns it covers.
    void rollingSummaryBetweenTurns()
    {
        HomeScreenViewModel &vm = h->vm();
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(m_standIn->pushFault({{"answer", QStringLiteral("Answer %1").arg(i)}}));
            vm.sendPromptAPIGemini(QStringLiteral("Question %1").arg(i), SystemPrompt);
            QVERIFY(h->waitIdle());
        }
        ChatSession *session = vm.currentChatSession();
        QTRY_VERIFY(!session->safeSummaryText().isEmpty());
        QTest::qWait(100);
        QCOMPARE(h->requestsOf(QStringLiteral("summary")).size(), 1);

        QVERIFY(m_standIn->pushFault({{"answer", "Answer 4"}}));
        vm.sendPromptAPIGemini(QStringLiteral("Question 4"), SystemPrompt);
        QVERIFY(h->waitIdle());
        const QJsonArray history = h->chatRequests().last().value("chatHistory").toArray();
        QCOMPARE(history.size(), 2);
        QCOMPARE(history[0].toObject().value("role").toString(), QStringLiteral("user"));
        QVERIFY(history[0].toObject().value("parts").toArray()[0].toObject().value("text").toString().contains(
            session->safeSummaryText().trimmed()));
        QCOMPARE(history[1].toObject().value("role").toString(), QStringLiteral("model"));
    }
};

PLOQ_TEST_MAIN(TestEngine)
#include "tst_engine.moc"
