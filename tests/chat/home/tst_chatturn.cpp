#include "chatharness.h"
#include "testmain.h"

#include "engine/chat/queryanswerlistmodel.h"
#include "engine/session/attachments.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/recordops.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <memory>

namespace {
// The tests compare it with the sent systemPrompt exactly, so the trailing newline has to survive
// the trip.
const QString SystemPrompt = QStringLiteral("You are a helpful AI assistant.\n");

// Builds the server's script for a successful answer: the text is cut into pieces of pieceSize
// bytes with a pause of delay between them. Small pieces or long pauses keep a stream open long
// enough for a test to act in the middle of it.
QJsonObject answerFault(const QString &answer, int pieceSize = 7, double delay = 0.001)
{
    return {{"answer", answer}, {"pieceSize", pieceSize}, {"pieceDelay", delay}};
}

// A row whose answer has not begun holds no value, which reads here as an empty string. Tests that
// must tell "no answer" from "empty answer" cannot use this helper.
QString rowResponse(HomeScreenViewModel &vm, int row)
{
    return vm.queryAnswer()->at(row).response.value_or(QString());
}

// Reads the answer from the session's records rather than from the rows, so it also works for a
// conversation that is not on screen. It keeps overwriting the result while walking the sorted
// records, so with several turns the last assistant record wins, and with none the result is
// empty.
QString storedAnswer(ChatSession *session)
{
    QString answer;
    for (ChatRecord *r : recordops::sortedRecords(session)) {
        if (r->senderTypeText() == QLatin1String("assistant"))
            answer = r->safeResponse();
    }
    return answer;
}

// Returns an array holding one message, not the bare object, so a longer history is made by
// appending the first element of another call.
QJsonArray historyItem(const QString &role, const QString &text)
{
    return QJsonArray {QJsonObject {{"role", role}, {"parts", QJsonArray {QJsonObject {{"text", text}}}}}};
}
}

// The harness h and the server m_standIn come from the base class. Tests index rows and stored
// chats from 0 and therefore depend on starting with an empty pane and an empty store. Qt Test
// runs the private slots as tests and feeds a slot from the one with the same name plus _data.
class TestChatTurn : public ChatTestCase
{
    Q_OBJECT

private slots:
    // A first question in a new chat: stored, streamed, titled, and there after a restart.
    void firstTurnStreamsStoresAndReloads()
    {
        HomeScreenViewModel &vm = h->vm();
        // In this mode a broken model signal or index rule is reported as a failure of the running
        // test, so the row inserts and updates of the turn are checked without further code.
        QAbstractItemModelTester tester(vm.queryAnswer(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Raw pieces of 7 bytes split the multi-byte characters.
        const QString answer
            = QStringLiteral("## Caf\u00e9 \u2713\n\nHello \u4f60\u597d \U0001F600!\n\n- one\n- two\n");
        // "## Caf" takes six bytes and the accented letter two, so the first piece of seven ends
        // between them. Decoding every piece on its own would damage that letter; the comparison
        // with the full answer shows that the halves are joined first.
        QVERIFY(m_standIn->pushFault(answerFault(answer)));

        // No model was chosen by the test, so this is the default taken from the loaded list. The
        // request is checked further down against the identifier that goes with this display name.
        QCOMPARE(vm.selectedPlan(), std::optional<QString>(QStringLiteral("Gemini 2.5 Flash")));
        vm.setInputFieldText(QStringLiteral("Hello there"));
        vm.sendPromptAPIGemini(QStringLiteral("Hello there"), SystemPrompt);

        // The entry operation's own effects, before the send task runs.
        ChatSession *session = vm.currentChatSession();
        // The session exists as soon as the send call returns. No event loop has run since, so
        // nothing up to the idle wait may depend on a reply.
        QVERIFY(session);
        QCOMPARE(session->firstTitleText(), QStringLiteral("New Chat"));
        QCOMPARE(vm.queryAnswer()->count(), 1);
        QVERIFY(vm.isGeneratingResponse());
        QCOMPARE(vm.inputFieldText(), QString());
        // Two states differ here: the session already owns the active generation, but it does not
        // count as generating until its task has started. Code that asks isGenerating right after
        // a send gets false, which is why other tests poll for it.
        QVERIFY(!vm.isGenerating(session));
        QVERIFY(vm.ownsActiveGeneration(session));
        QCOMPARE(vm.activeGeneratingSessionID(), session->safeID());

        QVERIFY(h->waitIdle());
        QCOMPARE(rowResponse(vm, 0), answer);
        QCOMPARE(storedAnswer(session), answer);
        QVERIFY(!vm.isGeneratingResponse());
        QVERIFY(!vm.isGenerating(session));

        // The title request was fired with the question, and its title stored.
        QTRY_COMPARE(h->requestsOf(QStringLiteral("title")).size(), 1);
        QTRY_VERIFY(session->firstTitleText() != QStringLiteral("New Chat"));
        QCOMPARE(vm.title(), session->firstTitleText());

        const QList<QJsonObject> chats = h->chatRequests();
        QCOMPARE(chats.size(), 1);
        const QJsonObject sent = chats.first();
        QCOMPARE(sent.value("prompt").toString(), QStringLiteral("Hello there"));
        QCOMPARE(sent.value("systemPrompt").toString(), SystemPrompt);
        QCOMPARE(sent.value("model").toString(), QStringLiteral("gemini-2.5-flash"));
        QCOMPARE(sent.value("isWebSearchEnabled"), QJsonValue(false));
        // The first question has no earlier turn, and the current question must not appear in its
        // own history. The key is still sent, with an empty array.
        QCOMPARE(sent.value("chatHistory"), QJsonValue(QJsonArray()));
        QVERIFY(!sent.contains("image"));
        QVERIFY(!sent.contains("file"));

        // The result is nested: the outer index is the chat, the inner one the turn within it. One
        // chat with one turn therefore gives size 1 on both levels.
        const auto stored = h->reloadStore();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].size(), 1);
        QCOMPARE(stored[0][0].question, QStringLiteral("Hello there"));
        QCOMPARE(stored[0][0].answer, answer);
    }

    // The next question carries the earlier turn as history, with the chosen
    // model and web search; only the growing row reports changes.
    void secondTurnCarriesHistoryAndFlags()
    {
        HomeScreenViewModel &vm = h->vm();
        // The spaces and newline around the first question and answer are there on purpose: the
        // history check below expects both texts trimmed.
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("  First answer.\n"))));
        vm.sendPromptAPIGemini(QStringLiteral("  First question "), SystemPrompt);
        QVERIFY(h->waitIdle());

        // Tester and spy are created after the first turn is done, so the changes of row 0 during
        // that turn are not recorded and cannot upset the row check.
        QAbstractItemModelTester tester(vm.queryAnswer(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changes(vm.queryAnswer(), &QAbstractItemModel::dataChanged);
        vm.setWebSearchEnabled(true);
        vm.setSelectedPlan(QStringLiteral("Gemini 2.5 Pro"));
        // The chosen model does not report web search as a capability, yet the request below must
        // still carry true. The flag follows the user's switch and is not masked by the
        // capability.
        QCOMPARE(vm.selectedCapabilities().webSearch, false);
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("Second answer, in several pieces."), 3, 0.005)));
        vm.sendPromptAPIGemini(QStringLiteral("Second question"), QString());

        // Wait for the streamed pieces, before the completion reloads the rows.
        QTRY_VERIFY(!changes.isEmpty());
        // The first two arguments of dataChanged are the top left and bottom right index. Both
        // must be row 1, the second turn, so an update that spans 0 to 1 would fail too. The loop
        // does not return to the event loop, so the spy's list cannot grow under it.
        for (const QList<QVariant> &change : changes) {
            QCOMPARE(change.at(0).toModelIndex().row(), 1);
            QCOMPARE(change.at(1).toModelIndex().row(), 1);
        }
        QVERIFY(h->waitIdle());
        QCOMPARE(rowResponse(vm, 1), QStringLiteral("Second answer, in several pieces."));

        const QJsonObject sent = h->chatRequests().last();
        QCOMPARE(sent.value("model").toString(), QStringLiteral("gemini-2.5-pro"));
        QCOMPARE(sent.value("isWebSearchEnabled"), QJsonValue(true));
        // The sent history has one entry for the question and one for the answer, oldest first.
        // The answer's role is "model" here although the stored record calls its sender
        // "assistant".
        QJsonArray expected = historyItem(QStringLiteral("user"), QStringLiteral("First question"));
        expected.append(historyItem(QStringLiteral("model"), QStringLiteral("First answer.")).first());
        QCOMPARE(sent.value("chatHistory").toArray(), expected);
        QVERIFY(!sent.contains("image"));
        QVERIFY(!sent.contains("file"));
    }

    // Status 500 before any text: console line, nothing stored, the new chat gone.
    void failedFirstTurnRemovesTheConversation()
    {
        // The capture has to exist before the send, since it is asked afterwards for the line
        // logged when the turn fails.
        ConsoleCapture console;
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault({{"status", 500}, {"body", "boom"}}));
        vm.sendPromptAPIGemini(QStringLiteral("Hello"), SystemPrompt);
        // Removing the conversation may destroy the object during the wait. QPointer then turns
        // null, where a plain pointer would dangle.
        QPointer<ChatSession> session = vm.currentChatSession();
        // Selecting the session as well gives the failure two references to clear, the current one
        // and the selected one; both are compared with null below.
        vm.setSelectedSession(session);
        QVERIFY(h->waitIdle());

        QVERIFY(console.contains(QStringLiteral("HTTP 500: boom")));
        QCOMPARE(vm.currentChatSession(), nullptr);
        QCOMPARE(vm.selectedSession(), nullptr);
        QCOMPARE(vm.queryAnswer()->count(), 0);
        // Either outcome counts as removed: the object is already destroyed, or it still exists
        // but is no longer usable. The null test must come first.
        QVERIFY(!session || !session->isUsable());
        QVERIFY(h->reloadStore().isEmpty());
        // The lost question goes back into the empty input field.
        QCOMPARE(vm.inputFieldText(), QStringLiteral("Hello"));
    }

    // A send that gets no answer at all is reported, not swallowed: the alert
    // rises, the question goes back into the field and a second send works.
    void unansweredSendIsReported_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QJsonObject>("fault");
        // Listening without a port number lets the system pick a free one. Closing the probe again
        // leaves a port that was free a moment ago, so a connection to it is refused rather than
        // answered.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 closedPort = probe.serverPort();
        probe.close(); // nothing listens there now
        QTest::newRow("connection refused") << QStringLiteral("http://127.0.0.1:%1").arg(closedPort) << QJsonObject();
        // The .invalid top level domain is reserved and never resolves, so this case does not
        // depend on the network the test runs in.
        QTest::newRow("host not found") << QStringLiteral("http://no-such-host.invalid") << QJsonObject();
        // TLS spoken to a plain HTTP server: the handshake fails.
        QTest::newRow("TLS failure") << QStringLiteral("https://") << QJsonObject();
        // An empty backend keeps the working address, so this case does reach the server and fails
        // by status instead of by transport.
        QTest::newRow("server error") << QString() << QJsonObject {{"status", 502}, {"body", "bad gateway"}};
    }

    // Runs one kind of failure through a complete cycle: send, alert, question returned, then a
    // second send with the same text over a working connection. The second half shows that the
    // failed turn leaves no state behind that blocks the next one.
    void unansweredSendIsReported()
    {
        QFETCH(QString, backend);
        QFETCH(QJsonObject, fault);
        ConsoleCapture console;
        HomeScreenViewModel &vm = h->vm();
        // The address is remembered before it is changed, because the retry at the end needs the
        // harness's original server again.
        const QString working = h->settings().backendBaseURL();
        if (backend == QLatin1String("https://"))
            backend = QStringLiteral("https://127.0.0.1:%1").arg(m_standIn->baseUrl().port());
        if (!backend.isEmpty())
            h->settings().setValue(Settings::BackendBaseURL, backend);
        if (!fault.isEmpty())
            QVERIFY(m_standIn->pushFault(fault));

        vm.setInputFieldText(QStringLiteral("Are you there?"));
        vm.sendPromptAPIGemini(QStringLiteral("Are you there?"), SystemPrompt);
        // The field is emptied by the send itself. Without this check, text that had simply never
        // left the field would pass for text that was put back.
        QCOMPARE(vm.inputFieldText(), QString());
        // How long a refused connection or a failed name lookup takes depends on the machine, so
        // this wait is far longer than the usual polling limit.
        QTRY_VERIFY_WITH_TIMEOUT(vm.sendFailedAlert(), 30000);
        QVERIFY(h->waitIdle());
        QCOMPARE(vm.inputFieldText(), QStringLiteral("Are you there?"));
        QCOMPARE(vm.queryAnswer()->count(), 0);
        QVERIFY(h->reloadStore().isEmpty());

        // The user closes the alert and sends the kept text again.
        vm.setSendFailedAlert(false);
        // Must happen before the second send, or the retry would go to the broken address once
        // more.
        h->settings().setValue(Settings::BackendBaseURL, working);
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("Yes, here."))));
        // The text is read from the field rather than repeated, so the retry proves that the
        // returned question can be sent as it stands.
        vm.sendPromptAPIGemini(vm.inputFieldText(), SystemPrompt);
        QVERIFY(h->waitIdle());
        QCOMPARE(vm.queryAnswer()->count(), 1);
        QCOMPARE(rowResponse(vm, 0), QStringLiteral("Yes, here."));
        QVERIFY(!vm.sendFailedAlert());
    }

    // A connection lost after some text is treated differently from one lost before any: the error
    // is logged, but the turn stays and what arrived becomes its stored answer.
    void droppedConnectionKeepsThePartialAnswer()
    {
        ConsoleCapture console;
        HomeScreenViewModel &vm = h->vm();
        QJsonObject fault = answerFault(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 5, 0.01);
        // Three pieces of five letters get through before the drop, so 15 letters, a to o, are
        // expected below.
        fault.insert("dropAfter", 3);
        QVERIFY(m_standIn->pushFault(fault));
        vm.sendPromptAPIGemini(QStringLiteral("Spell it"), SystemPrompt);
        QVERIFY(h->waitIdle());

        QVERIFY(console.hasLineStartingWith(QStringLiteral("Completion error: ")));
        QCOMPARE(rowResponse(vm, 0), QStringLiteral("abcdefghijklmno"));
        const auto stored = h->reloadStore();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0][0].answer, QStringLiteral("abcdefghijklmno"));
    }

    // A connection cut inside a chunk ends as a transport failure; the text
    // that arrived stays as the answer.
    void cutInsideAChunkKeepsThePartialAnswer()
    {
        ConsoleCapture console;
        HomeScreenViewModel &vm = h->vm();
        QJsonObject fault = answerFault(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 5, 0.01);
        // Three whole pieces give 15 letters, and two letters of the fourth arrive before the cut,
        // so the answer ends at q with 17. Text from an unfinished chunk is kept, not thrown away.
        fault.insert("cutMidChunk", 3);
        QVERIFY(m_standIn->pushFault(fault));
        vm.sendPromptAPIGemini(QStringLiteral("Spell it"), SystemPrompt);
        QVERIFY(h->waitIdle());

        QVERIFY(console.hasLineStartingWith(QStringLiteral("Completion error: ")));
        QCOMPARE(rowResponse(vm, 0), QStringLiteral("abcdefghijklmnopq"));
        QVERIFY(!vm.isGeneratingResponse());
        const auto stored = h->reloadStore();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0][0].answer, QStringLiteral("abcdefghijklmnopq"));
    }

    // A good status without answer text is no answer: the turn goes like a
    // failed one, and its question returns to the input.
    void answerWithoutTextIsDropped_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("earlierTurn");
        const QJsonObject empty {{"empty", true}};
        // The six characters are sent as three pieces of two, each of them nothing but white
        // space. Data does arrive in this case, so having received bytes is not enough to count as
        // an answer.
        const QJsonObject blank = answerFault(QStringLiteral("  \n\t \n"), 2);
        // In framed mode the stream still carries its end marker, so the body is not empty even
        // though the answer is.
        const QJsonObject onlyDone {{"answer", ""}, {"streamMode", "framed"}};
        QTest::newRow("empty body, first turn") << empty << false;
        QTest::newRow("white space, first turn") << blank << false;
        QTest::newRow("framed, only [DONE]") << onlyDone << false;
        QTest::newRow("empty body, later turn") << empty << true;
        QTest::newRow("white space, later turn") << blank << true;
    }

    // Covers both results of an answer without text. In a new chat the whole conversation goes;
    // after an earlier turn only the new row and its records go, and the conversation stays
    // current.
    void answerWithoutTextIsDropped()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(bool, earlierTurn);
        HomeScreenViewModel &vm = h->vm();
        if (earlierTurn) {
            QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("The first answer."))));
            vm.sendPromptAPIGemini(QStringLiteral("First"), SystemPrompt);
            QVERIFY(h->waitIdle());
        }
        QVERIFY(m_standIn->pushFault(fault));
        vm.setInputFieldText(QStringLiteral("Anything?"));
        vm.sendPromptAPIGemini(QStringLiteral("Anything?"), SystemPrompt);
        // Taken after the second send, so it is the new chat in the first-turn cases and the
        // existing one in the later-turn cases.
        QPointer<ChatSession> session = vm.currentChatSession();
        QCOMPARE(vm.inputFieldText(), QString());
        QVERIFY(h->waitIdle());

        QCOMPARE(vm.inputFieldText(), QStringLiteral("Anything?"));
        QVERIFY(!vm.isGeneratingResponse());
        const auto stored = h->reloadStore();
        if (earlierTurn) {
            QCOMPARE(vm.currentChatSession(), session.data());
            QCOMPARE(vm.queryAnswer()->count(), 1);
            QCOMPARE(vm.queryAnswer()->at(0).question, QStringLiteral("First"));
            QCOMPARE(stored.size(), 1);
            // One stored turn means the dropped question left no record either, not just no
            // answer.
            QCOMPARE(stored[0].size(), 1);
            QCOMPARE(stored[0][0].answer, QStringLiteral("The first answer."));
        } else {
            QCOMPARE(vm.currentChatSession(), nullptr);
            QCOMPARE(vm.queryAnswer()->count(), 0);
            QVERIFY(!session || !session->isUsable());
            QVERIFY(stored.isEmpty());
        }
    }

    // Offline at start: the model list is fetched before the next request
    // leaves, so it names a model; when that fetch fails too, the request
    // still goes, without a model.
    void missingModelListIsFetchedBeforeASend_data()
    {
        QTest::addColumn<int>("failedFetches");
        QTest::addColumn<QString>("model");
        // The harness's own fetch takes the first fault. Without a list, the
        // title may ask again after the answer or share the send's fetch,
        // whichever the machine's pace gives: both must fail.
        QTest::newRow("list comes back") << 1 << "gemini-2.5-flash";
        QTest::newRow("still no list") << 3 << "";
    }

    // Replaces the ready harness with one that starts while the model list is unavailable, then
    // sends at once and checks which model both the chat and the title request name.
    void missingModelListIsFetchedBeforeASend()
    {
        QFETCH(int, failedFetches);
        QFETCH(QString, model);
        // The old harness goes before the server is reset, and the failures are queued before the
        // new harness starts. In another order the old harness could add requests after the reset,
        // or the new one could load the list before the failures are in place.
        h.reset();
        QVERIFY(m_standIn->reset());
        QVERIFY(m_standIn->pushFault({{"status", 503}, {"body", "offline"}}, QStringLiteral("models"), failedFetches));
        h = std::make_unique<ChatHarness>(*m_standIn);
        QVERIFY(h->start(false));
        // Confirms the starting point. If the list had loaded after all, the test would pass
        // without showing that the send fetches it.
        QVERIFY(h->catalog().models().isEmpty());
        HomeScreenViewModel &vm = h->vm();

        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("An answer."))));
        vm.sendPromptAPIGemini(QStringLiteral("Which model?"), SystemPrompt);
        QVERIFY(h->waitIdle(30000));
        QCOMPARE(rowResponse(vm, 0), QStringLiteral("An answer."));
        QCOMPARE(h->chatRequests().size(), 1);
        // toString gives an empty string both for an absent key and for an empty value, so the
        // case without a list accepts either form.
        QCOMPARE(h->chatRequests().first().value("model").toString(), model);
        QTRY_COMPARE(h->requestsOf(QStringLiteral("title")).size(), 1);
        QCOMPARE(h->requestsOf(QStringLiteral("title")).first().value("model").toString(), model);
        QVERIFY(m_standIn->reset()); // a fault left unused must not reach the next case
    }

    // A request that cannot be sealed is never posted; its turn goes like a
    // failed one without text.
    void sealingFailureRemovesTheTurn()
    {
        ConsoleCapture console;
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("Kept."))));
        vm.sendPromptAPIGemini(QStringLiteral("Earlier"), SystemPrompt);
        QVERIFY(h->waitIdle());
        ChatSession *session = vm.currentChatSession();
        // Clears the requests recorded for the first turn, so the later check for an empty list
        // speaks about the second question.
        QVERIFY(m_standIn->reset());

        // The setting is given a value that sealing cannot use, so the turn fails while the
        // request is being prepared, before anything is sent.
        h->settings().setValue(Settings::BackendPublicKey, QStringLiteral("bm90IGEga2V5"));
        vm.setInputFieldText(QStringLiteral("Sealed?"));
        vm.sendPromptAPIGemini(QStringLiteral("Sealed?"), SystemPrompt);
        // The row for the new question appears at once and is removed again when sealing fails, so
        // the count goes from 2 back to 1.
        QCOMPARE(vm.queryAnswer()->count(), 2);
        QVERIFY(h->waitIdle());

        QVERIFY2(console.hasLineStartingWith(QStringLiteral("Request setup error: ")),
                 qPrintable(console.lines().join(u'\n')));
        // The absence of a request cannot be polled for, so the test allows a late one 100 ms to
        // show up before it looks.
        QTest::qWait(100);
        QVERIFY(m_standIn->requests().isEmpty());
        QCOMPARE(vm.currentChatSession(), session);
        QCOMPARE(vm.queryAnswer()->count(), 1);
        QCOMPARE(vm.queryAnswer()->at(0).question, QStringLiteral("Earlier"));
        QCOMPARE(vm.inputFieldText(), QStringLiteral("Sealed?"));
        QVERIFY(!vm.isGenerating(session));
        const auto stored = h->reloadStore();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].size(), 1);
        QCOMPARE(stored[0][0].answer, QStringLiteral("Kept."));
    }

    // The conversation is deleted while its answer streams: the rest of the
    // stream touches neither the pane nor the store, and the engine forgets it.
    void conversationDeletedWhileStreaming()
    {
        HomeScreenViewModel &vm = h->vm();
        // The 39 characters go out as 13 pieces with a pause between them, which leaves time to
        // delete the chat while most of the answer is still to come.
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("an answer that keeps coming for a while"), 3, 0.03)));
        vm.sendPromptAPIGemini(QStringLiteral("Delete this chat"), SystemPrompt);
        QPointer<ChatSession> session = vm.currentChatSession();
        // Waiting for visible text makes sure the deletion hits a running stream and not a request
        // that has yet to be answered.
        QTRY_VERIFY(!rowResponse(vm, 0).isEmpty());
        QVERIFY(vm.isGenerating(session));

        vm.deleteUserSession(session);
        QCOMPARE(vm.currentChatSession(), nullptr);
        QCOMPARE(vm.queryAnswer()->count(), 0);
        QVERIFY(h->waitIdle());
        // Gives late pieces or queued callbacks a chance to run, so that the checks below would
        // notice a row or record written after the deletion.
        QTest::qWait(100);

        QCOMPARE(vm.queryAnswer()->count(), 0);
        QVERIFY(!session || !session->isUsable());
        // Besides the rows and the store, the engine's own bookkeeping has to be empty: the list
        // of running sessions, the generating flag and the active session's id.
        QVERIFY(vm.ongoingTaskSessionIds().isEmpty());
        QVERIFY(!vm.isGeneratingResponse());
        QCOMPARE(vm.activeGeneratingSessionID(), std::nullopt);
        QVERIFY(h->reloadStore().isEmpty());
    }

    // With web search on, regenerating a question with an attachment sends
    // the attachment again, and the search flag as set.
    void regenerateWithAttachmentAndWebSearch_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("base64");
        QTest::addColumn<bool>("isDocument");
        QTest::newRow("image") << "cat.png"
                               << "iVBORw0KGgo=" << false;
        QTest::newRow("document") << "Report.pdf"
                                  << "JVBERi0=" << true;
    }

    // One body serves images and documents; isDocument picks the setter, the row fields and the
    // request key. The attachment is set for the first question only, so the second request can
    // get it from nowhere but the earlier turn.
    void regenerateWithAttachmentAndWebSearch()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, base64);
        QFETCH(bool, isDocument);
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("first"))));
        // Both answers are queued up front: the first send takes "first", the regeneration takes
        // "second".
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("second"))));
        vm.setSelectedPlanText(QStringLiteral("Gemini 2.0 Flash Lite")); // a model that may search
        vm.attachments()->setSelectedFileURL(QUrl::fromLocalFile(QStringLiteral("/files/") + fileName));
        if (isDocument)
            vm.attachments()->setSelectedFileBase64(base64);
        else
            vm.attachments()->setSelectedImageBase64(base64);
        vm.sendPromptAPIGemini(QStringLiteral("What is in it?"), SystemPrompt);
        QVERIFY(h->waitIdle());

        vm.setWebSearchEnabled(true);
        vm.regeneratePrompt(vm.queryAnswer()->at(0).id.toString(), QString());
        // Regenerating adds a new row at the end instead of reusing row 0. The row is copied
        // before the wait, so the attachment must be on it from the beginning.
        const QueryAnswerModel row = vm.queryAnswer()->at(1);
        QCOMPARE(isDocument ? row.pdfBase64 : row.imageBase64, std::optional<QString>(base64));
        QCOMPARE(isDocument ? row.pdfFileName : row.imageName, std::optional<QString>(fileName));
        // The pending selection stays empty, which shows that regenerating does not pass the old
        // attachment through the input's state, where it would leak into the next question.
        QCOMPARE(vm.selectedImageBase64(), QString());
        QCOMPARE(vm.selectedFileBase64(), QString());
        QVERIFY(vm.selectedFileURL().isEmpty());
        QVERIFY(h->waitIdle());

        const QList<QJsonObject> sent = h->chatRequests();
        QCOMPARE(sent.size(), 2);
        const QJsonObject again = sent.last();
        QCOMPARE(again.value("isWebSearchEnabled"), QJsonValue(true));
        QCOMPARE(again.value("prompt").toString(), QStringLiteral("What is in it?"));
        QCOMPARE(again.value(isDocument ? "file" : "image").toString(), base64);
        // Each kind travels under its own key, and the other key must be absent, not merely empty.
        QVERIFY(!again.contains(isDocument ? "image" : "file"));
        QCOMPARE(rowResponse(vm, 1), QStringLiteral("second"));
    }

    // A stream that goes silent ends as a transport failure, keeping its text.
    void silentStreamEndsAfterTheIdleLimit()
    {
        ConsoleCapture console;
        HomeScreenViewModel &vm = h->vm();
        vm.setStreamIdleTimeoutMs(300);
        // Pieces of six split the text into "first " and "second". The pause of two seconds
        // between them is well beyond the idle limit of 300 ms, so the second piece comes too
        // late.
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("first second"), 6, 2.0)));
        vm.sendPromptAPIGemini(QStringLiteral("Go slowly"), SystemPrompt);
        QVERIFY(h->waitIdle(3000));

        QVERIFY(console.contains(QStringLiteral("Completion error: The request timed out.")));
        // The trailing space is expected: a partial answer is kept as received and is not trimmed.
        QCOMPARE(rowResponse(vm, 0), QStringLiteral("first "));
        // value returns a default entry when the index does not exist, so an empty store makes
        // this comparison fail instead of reading out of range.
        QCOMPARE(h->reloadStore().value(0).value(0).answer, QStringLiteral("first "));
    }

    // Starts a second conversation while the first still streams and checks that each answer ends
    // up in its own session. The pane follows the second; the first can be checked through its
    // records alone.
    void twoConversationsStreamAtOnce()
    {
        HomeScreenViewModel &vm = h->vm();
        const QString first = QStringLiteral("The first conversation's answer, slowly.");
        const QString second = QStringLiteral("The second one.");
        // The first answer takes ten pieces with the longer pause, the second four with the
        // shorter one. The two streams therefore overlap, and the one started last can finish
        // first.
        QVERIFY(m_standIn->pushFault(answerFault(first, 4, 0.03)));
        QVERIFY(m_standIn->pushFault(answerFault(second, 4, 0.01)));

        vm.sendPromptAPIGemini(QStringLiteral("One"), SystemPrompt);
        ChatSession *one = vm.currentChatSession();
        // Once its text flows the stand-in has given this request the first answer.
        QTRY_VERIFY(!storedAnswer(one).isEmpty());
        QVERIFY(vm.isGenerating(one));
        // Empties the pane without stopping the answer in progress; the first session must still
        // be generating after the second one starts.
        vm.resetForNewChat();
        QCOMPARE(vm.queryAnswer()->count(), 0);
        vm.sendPromptAPIGemini(QStringLiteral("Two"), SystemPrompt);
        ChatSession *two = vm.currentChatSession();
        QVERIFY(two && two != one);
        // Polled because a session does not count as generating until its task runs, shortly after
        // the send returns.
        QTRY_VERIFY(vm.isGenerating(two));
        QVERIFY(vm.isGenerating(one));
        // Two sessions generate, but there is a single active id, and it belongs to the
        // conversation on screen.
        QCOMPARE(vm.activeGeneratingSessionID(), two->safeID());

        QVERIFY(h->waitIdle());
        QCOMPARE(storedAnswer(one), first);
        QCOMPARE(storedAnswer(two), second);
        QCOMPARE(vm.queryAnswer()->count(), 1);
        QCOMPARE(rowResponse(vm, 0), second);
        QCOMPARE(vm.currentChatSession(), two);
    }

    // A failed turn of a conversation that is not on screen leaves the pane alone.
    void failedTurnOffScreenLeavesThePaneAlone()
    {
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("B's answer"))));
        vm.sendPromptAPIGemini(QStringLiteral("B"), SystemPrompt);
        QVERIFY(h->waitIdle());
        ChatSession *b = vm.currentChatSession();

        vm.resetForNewChat();
        // The delay before the reply's head holds the failure back long enough for the test to
        // switch to the other conversation.
        QVERIFY(m_standIn->pushFault({{"status", 500}, {"headDelay", 0.3}}));
        vm.sendPromptAPIGemini(QStringLiteral("A"), SystemPrompt);
        QPointer<ChatSession> a = vm.currentChatSession();
        // The user opens B while A waits for its answer.
        vm.setCurrentChatSession(b);
        vm.setSelectedSession(b);
        vm.loadSessionMessages(b);
        QVERIFY(h->waitIdle());

        QVERIFY(!a || !a->isUsable());
        QCOMPARE(vm.currentChatSession(), b);
        QCOMPARE(vm.selectedSession(), b);
        QCOMPARE(vm.queryAnswer()->count(), 1);
        QCOMPARE(vm.queryAnswer()->at(0).question, QStringLiteral("B"));
        // The failed question is not put back here, unlike for a conversation on screen, since it
        // would land in the input of a different chat.
        QCOMPARE(vm.inputFieldText(), QString());
    }

    // Without an attachment of its own, a question resends the newest earlier one.
    void newestEarlierAttachmentIsResent()
    {
        // Four questions in one chat trace which image goes along: the cat picture with its own
        // question and the two after it, then the plant photo once that has become the newest
        // earlier one.
        HomeScreenViewModel &vm = h->vm();
        const QString png = QStringLiteral("iVBORw0KGgo=");
        const QString plant = QStringLiteral("UExBTlQ=");
        for (int i = 0; i < 4; ++i)
            QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("ok"))));

        vm.attachments()->setSelectedFileURL(QUrl::fromLocalFile(QStringLiteral("/pictures/cat.png")));
        vm.attachments()->setSelectedImageBase64(png);
        vm.sendPromptAPIGemini(QStringLiteral("What is this?"), SystemPrompt);
        QCOMPARE(vm.queryAnswer()->at(0).imageName, std::optional<QString>(QStringLiteral("cat.png")));
        QCOMPARE(vm.selectedImageBase64(), QString()); // taken into the question
        QVERIFY(h->waitIdle());

        vm.sendPromptAPIGemini(QStringLiteral("And its colour?"), SystemPrompt);
        QVERIFY(h->waitIdle());

        // A pending plant photo goes with the question's row, not as its own image.
        vm.attachments()->setSelectedPlantImageBase64(plant);
        vm.sendPromptAPIGemini(QStringLiteral("And this plant?"), SystemPrompt);
        QCOMPARE(vm.queryAnswer()->at(2).plantImageBase64, std::optional<QString>(plant));
        QVERIFY(h->waitIdle());

        vm.sendPromptAPIGemini(QStringLiteral("Is it healthy?"), SystemPrompt);
        QVERIFY(h->waitIdle());

        const QList<QJsonObject> sent = h->chatRequests();
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent[0].value("image").toString(), png);
        QCOMPARE(sent[1].value("image").toString(), png);
        // The third request still carries the cat picture although its own row holds the plant
        // photo. For an ordinary send a plant photo does not count as the question's own image, so
        // the search goes back to the first turn.
        QCOMPARE(sent[2].value("image").toString(), png);
        // Now the third turn lies in the past, and its plant photo is newer than the cat picture,
        // so it is the one resent.
        QCOMPARE(sent[3].value("image").toString(), plant);
        for (const QJsonObject &r : sent)
            QVERIFY(!r.contains("file"));
    }

    // A plant turn takes only the plant photo, never searches the web, and
    // leaves a pending file attachment for the next question.
    void plantTurnTakesOnlyThePlantPhoto()
    {
        HomeScreenViewModel &vm = h->vm();
        const QString plant = QStringLiteral("UExBTlQ=");
        const QString pdf = QStringLiteral("JVBERi0=");
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("A healthy fern."))));
        // Both a document and a plant photo are pending before the send, and web search is on, so
        // the plant turn has something to leave behind and something to override.
        vm.attachments()->setSelectedFileURL(QUrl::fromLocalFile(QStringLiteral("/docs/Report.PDF")));
        vm.attachments()->setSelectedFileBase64(pdf);
        vm.attachments()->setSelectedPlantFileURL(QUrl::fromLocalFile(QStringLiteral("/pictures/fern.png")));
        vm.attachments()->setSelectedPlantImageBase64(plant);
        vm.setWebSearchEnabled(true);

        vm.sendPromptAPIPlantAnalyze(QStringLiteral("What plant is this?"), QStringLiteral("plant prompt"));
        // Row and selection are read before the wait, because sorting out the attachments belongs
        // to the send call itself and not to the reply.
        const QueryAnswerModel row = vm.queryAnswer()->at(0);
        QCOMPARE(row.plantImageBase64, std::optional<QString>(plant));
        QCOMPARE(row.plantImageName, std::optional<QString>(QStringLiteral("fern.png")));
        QCOMPARE(row.pdfBase64, std::nullopt);
        QCOMPARE(vm.selectedFileBase64(), pdf);
        QCOMPARE(vm.selectedPlantImageBase64(), QString());
        QVERIFY(h->waitIdle());

        const QJsonObject sent = h->chatRequests().last();
        QCOMPARE(sent.value("image").toString(), plant);
        QVERIFY(!sent.contains("file"));
        QCOMPARE(sent.value("isWebSearchEnabled"), QJsonValue(false));
        // The question is the first record in sort order. Checking it as well as the row shows
        // that the stored turn has the photo and its name but not the document.
        ChatRecord *question = recordops::sortedRecords(vm.currentChatSession()).first();
        QCOMPARE(question->plantImageName(), std::optional<QString>(QStringLiteral("fern.png")));
        QCOMPARE(question->pdfBase64(), std::nullopt);

        // The next plain question takes the pending document (capital extension
        // included) and clears both kinds.
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("ok"))));
        vm.sendPromptAPIGemini(QStringLiteral("And the report?"), SystemPrompt);
        QCOMPARE(vm.queryAnswer()->at(1).pdfFileName, std::optional<QString>(QStringLiteral("Report.PDF")));
        QCOMPARE(vm.selectedFileBase64(), QString());
        QVERIFY(vm.selectedFileURL().isEmpty());
        QVERIFY(h->waitIdle());
        QCOMPARE(h->chatRequests().last().value("file").toString(), pdf);
        // The plant photo of the earlier turn is not resent here, because the question has an
        // attachment of its own.
        QVERIFY(!h->chatRequests().last().contains("image"));
    }

    // The ten letters travel as abc, def, ghi and j, each piece inside the stream's framing. The
    // row must hold the letters alone, with neither framing nor end marker mixed in.
    void framedStreamIsCleaned()
    {
        HomeScreenViewModel &vm = h->vm();
        QJsonObject fault = answerFault(QStringLiteral("abcdefghij"), 3);
        fault.insert("streamMode", "framed");
        QVERIFY(m_standIn->pushFault(fault));
        vm.sendPromptAPIGemini(QStringLiteral("Framed"), SystemPrompt);
        QVERIFY(h->waitIdle());
        QCOMPARE(rowResponse(vm, 0), QStringLiteral("abcdefghij"));
    }

    // Regenerating keeps the old answer and asks the same question again as a new last turn, so
    // the chat grows from one row to two.
    void regenerateAsksAgainAtTheEnd()
    {
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("one"))));
        QVERIFY(m_standIn->pushFault(answerFault(QStringLiteral("two"))));
        vm.sendPromptAPIGemini(QStringLiteral("Again?"), SystemPrompt);
        QVERIFY(h->waitIdle());
        vm.regeneratePrompt(vm.queryAnswer()->at(0).id.toString(), QString());
        QVERIFY(h->waitIdle());

        QCOMPARE(vm.queryAnswer()->count(), 2);
        QCOMPARE(vm.queryAnswer()->at(1).question, QStringLiteral("Again?"));
        QCOMPARE(rowResponse(vm, 0), QStringLiteral("one"));
        QCOMPARE(rowResponse(vm, 1), QStringLiteral("two"));
        const QJsonObject sent = h->chatRequests().last();
        // regeneratePrompt was given an empty system prompt, and that is what goes out; the prompt
        // of the first send is not reused.
        QCOMPARE(sent.value("systemPrompt").toString(), QString());
        // Two entries are the first question and its answer. The repeated question travels as the
        // prompt and is not counted here.
        QCOMPARE(sent.value("chatHistory").toArray().size(), 2);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc file has to be included
// after it for its slots and signals to be found.
PLOQ_TEST_MAIN(TestChatTurn)
#include "tst_chatturn.moc"
