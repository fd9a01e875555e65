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
// answer streams, the rolling summary between turns, and the model choice.
class TestEngine : public ChatTestCase
{
    Q_OBJECT

private slots:
    void mergeReloadsOnlyAnIdleShownChat()
    {
        HomeScreenViewModel &vm = h->vm();
        // A reload of the same rows updates them in place; other rows reset.
        QSignalSpy resets(vm.queryAnswer(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(vm.queryAnswer(), &QAbstractItemModel::dataChanged);
        const auto reloads = [&] { return resets.size() + changes.size(); };

        // No chat shown: nothing happens.
        emit h->events().chatsDidMergeFromCloud();
        QCOMPARE(reloads(), 0);

        QVERIFY(m_standIn->pushFault({{"answer", "stored"}}));
        vm.sendPromptAPIGemini(QStringLiteral("Q"), SystemPrompt);
        QVERIFY(h->waitIdle());
        ChatSession *session = vm.currentChatSession();

        // A change made behind the rows' back shows after the merge.
        recordops::sortedRecords(session).last()->setResponse(QStringLiteral("merged"));
        resets.clear();
        changes.clear();
        emit h->events().chatsDidMergeFromCloud();
        QCOMPARE(reloads(), 1);
        QCOMPARE(vm.queryAnswer()->at(0).response, std::optional<QString>(QStringLiteral("merged")));

        // While the shown chat is answering, its rows are left alone.
        QVERIFY(m_standIn->pushFault({{"answer", "slow answer text"}, {"pieceSize", 2}, {"pieceDelay", 0.02}}));
        vm.sendPromptAPIGemini(QStringLiteral("Q2"), SystemPrompt);
        QTRY_VERIFY(vm.isGenerating(session));
        resets.clear();
        changes.clear();
        emit h->events().chatsDidMergeFromCloud();
        QCOMPARE(reloads(), 0);
        QVERIFY(h->waitIdle());

        // A shown chat deleted by the merge: the rows stay as they were.
        const int rows = vm.queryAnswer()->count();
        h->context()->deleteObject(session);
        resets.clear();
        changes.clear();
        emit h->events().chatsDidMergeFromCloud();
        QCOMPARE(reloads(), 0);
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

    // Editing stored chats through the engine, checked in a fresh store.
    void editingRoundTrips()
    {
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault({{"answer", "first answer"}}));
        vm.sendPromptAPIGemini(QStringLiteral("First"), SystemPrompt);
        QVERIFY(h->waitIdle());
        QVERIFY(m_standIn->pushFault({{"answer", "second answer"}}));
        vm.sendPromptAPIGemini(QStringLiteral("Second"), SystemPrompt);
        QVERIFY(h->waitIdle());
        ChatSession *session = vm.currentChatSession();

        vm.renameUserSession(session, QStringLiteral("Renamed"));
        QCOMPARE(vm.title(), QStringLiteral("Renamed"));
        vm.renamePrompt(vm.queryAnswer()->at(0).id.toString(), QStringLiteral("  First, edited \n"));
        QCOMPARE(vm.queryAnswer()->at(0).question, QStringLiteral("First, edited"));
        vm.deleteQueryAnswer(vm.queryAnswer()->at(1).id);
        QCOMPARE(vm.queryAnswer()->count(), 1);

        const auto stored = h->reloadStore();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].size(), 1);
        QCOMPARE(stored[0][0].question, QStringLiteral("First, edited"));
        QCOMPARE(stored[0][0].answer, QStringLiteral("first answer"));
        {
            PersistenceController fresh(h->storeFolder());
            QCOMPARE(fresh.viewContext()->fetchSessionsNewestFirst().first()->firstTitleText(),
                     QStringLiteral("Renamed"));
        }

        // Deleting the last question deletes the shown session and starts a new chat.
        vm.setSelectedSession(session);
        vm.deleteQueryAnswer(vm.queryAnswer()->at(0).id);
        QCOMPARE(vm.currentChatSession(), nullptr);
        QCOMPARE(vm.selectedSession(), nullptr);
        QCOMPARE(vm.queryAnswer()->count(), 0);
        QVERIFY(h->reloadStore().isEmpty());
    }

    // Deleting a question whose answer streams stops it first; nothing is kept.
    void deletingAStreamingQuestionStopsIt()
    {
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault(
            {{"answer", "a long streaming answer that is deleted"}, {"pieceSize", 3}, {"pieceDelay", 0.03}}));
        vm.sendPromptAPIGemini(QStringLiteral("Delete me"), SystemPrompt);
        ChatSession *session = vm.currentChatSession();
        QTRY_VERIFY(!vm.queryAnswer()->at(0).response.value_or(QString()).isEmpty());

        vm.deleteQueryAnswer(vm.queryAnswer()->at(0).id);
        QVERIFY(!vm.isGenerating(session));
        QCOMPARE(vm.queryAnswer()->count(), 0);
        QVERIFY(h->waitIdle());
        QTest::qWait(200);
        QVERIFY(h->reloadStore().isEmpty());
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

    // The engine seeds its choice from the loaded list and follows later choices.
    void engineCapabilitiesFollowTheChosenModel()
    {
        ChatHarness harness(*m_standIn);
        m_standIn->setOptions({{"modelsVariant", "valid"}});
        QVERIFY(harness.start());
        HomeScreenViewModel &vm = harness.vm();
        QCOMPARE(vm.selectedPlanText(), QStringLiteral("Gemini 2.5 Flash"));
        QCOMPARE(vm.selectedCapabilities().webSearch, false);
        QSignalSpy spy(&vm, &HomeScreenViewModel::selectedCapabilitiesChanged);
        vm.setSelectedPlanText(QStringLiteral("Gemini 2.0 Flash Lite"));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(vm.selectedCapabilities().webSearch, true);
    }
};

PLOQ_TEST_MAIN(TestEngine)
#include "tst_engine.moc"
