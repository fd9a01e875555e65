#include "../support/toolrig.h"
#include "consolecapture.h"
#include "engine/chat/streamcleaner.h"
#include "testmain.h"

#include <QJsonArray>

using namespace writingtest;

namespace {
const QString Question = QStringLiteral("Coffee shop near the harbour");
// The name is what the user picks and the id below is what must reach the backend. It is not the
// first model of the list, so a run that ignored the choice would be noticed.
const QString ChosenModel = QStringLiteral("Gemini 2.5 Pro");
const QString ChosenModelId = QStringLiteral("gemini-2.5-pro");

// Shared by the tests that run once per tool. The column name has to match the one given to
// QFETCH.
void addKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("business") << Kind::Business;
    QTest::newRow("documents") << Kind::Documents;
    QTest::newRow("humanizer") << Kind::Humanizer;
}

// Builds the description of a queued reply. If a key is given twice, the later value replaces the
// earlier one.
QJsonObject fault(std::initializer_list<std::pair<QString, QJsonValue>> fields)
{
    QJsonObject object;
    for (const auto &[key, value] : fields)
        object.insert(key, value);
    return object;
}
}

class TestTools : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandIn> m_standIn;
    std::unique_ptr<Rig> m_rig;
    std::unique_ptr<ConsoleCapture> m_console; // installed after the test framework's own handler

    // The tool borrows the rig's objects, so it has to be gone before cleanup() or reopenStore().
    std::unique_ptr<Tool> tool(Kind kind) { return std::make_unique<Tool>(kind, m_rig->services()); }

    // A slow streamed answer, so that a test can act while it streams.
    void queueSlowAnswer(const QString &answer = QStringLiteral("one two three four five six seven eight nine ten"))
    {
        // The default answer has 48 characters. In pieces of 4 that makes 12 pieces, and with 0.08
        // s between them the stream lasts about one second. The waits of 1200 and 1500 ms further
        // down are chosen to outlast it.
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), answer},
                                            {QStringLiteral("pieceSize"), 4},
                                            {QStringLiteral("pieceDelay"), 0.08}})));
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy can record a session pointer as a signal argument only when its type is
        // registered.
        qRegisterMetaType<ChatSession *>();
        m_console = std::make_unique<ConsoleCapture>();
        m_standIn = std::make_unique<StandIn>();
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
    }
    void init()
    {
        // Has to come before the tool runs, since many tests expect exactly one request on a route
        // and would otherwise also count those of the test before.
        QVERIFY(m_standIn->reset());
        ConsoleCapture::clear();
        m_rig = std::make_unique<Rig>(*m_standIn);
        QVERIFY(m_rig->loadModels());
    }
    void cleanup() { m_rig.reset(); }

    // The request as the backend opened it: the input as prompt, the tool's
    // exact instructions, the chosen model, no history, no attachments, no web search.
    void requestAsTheBackendSawIt_data() { addKinds(); }
    void requestAsTheBackendSawIt()
    {
        QFETCH(Kind, kind);
        auto t = tool(kind);
        t->setPlan(ChosenModel);
        // Blanks in front and a line break at the end show whether the tool trims its input on the
        // way.
        const QString input = QStringLiteral("  ") + Question + QStringLiteral("\n");
        t->setInput(input);
        // Taken before the start, because the business instructions depend on the form and the
        // form includes the input.
        const QString instructions = t->instructions();
        t->start();
        QVERIFY(t->waitIdle());

        const QList<QJsonObject> runs = m_rig->requestsOf(QStringLiteral("chat"));
        QCOMPARE(runs.size(), 1);
        const QJsonObject r = runs.first();
        QCOMPARE(r.value(QStringLiteral("prompt")).toString(), input); // untrimmed
        QCOMPARE(r.value(QStringLiteral("systemPrompt")).toString(), instructions);
        QCOMPARE(r.value(QStringLiteral("model")).toString(), ChosenModelId);
        // Compared as a JSON value and not with toBool(): a missing key would also read as false
        // there, but it is not equal to a present false. The same holds for the empty history
        // below.
        QCOMPARE(r.value(QStringLiteral("isWebSearchEnabled")), QJsonValue(false));
        QCOMPARE(r.value(QStringLiteral("chatHistory")), QJsonValue(QJsonArray()));
        // The keys must be absent altogether; a null value would not do.
        QVERIFY(!r.contains(QStringLiteral("image")));
        QVERIFY(!r.contains(QStringLiteral("file")));

        // The title request is asked with the same model and the input.
        const QList<QJsonObject> titles = m_rig->requestsOf(QStringLiteral("title"));
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first().value(QStringLiteral("model")).toString(), ChosenModelId);
        // The title prompt puts its own text in front of the input, so only the end is compared.
        // It too must carry the input untrimmed.
        QVERIFY(titles.first()
                    .value(QStringLiteral("prompt"))
                    .toString()
                    .endsWith(QStringLiteral("User Query:\n") + input));
    }

    // No model chosen and an unknown one both fall back to the first model.
    void modelFallback()
    {
        auto t = tool(Kind::Business);
        // The list was loaded in init(), so a new tool already shows the first model without a
        // choice by the user.
        QCOMPARE(t->business()->selectedPlanText(), QStringLiteral("Gemini 2.5 Flash"));
        t->setPlan(QStringLiteral("No Such Model"));
        t->setInput(Question);
        t->start();
        QVERIFY(t->waitIdle());
        QCOMPARE(m_rig->requestsOf(QStringLiteral("chat")).first().value(QStringLiteral("model")).toString(),
                 QStringLiteral("gemini-2.5-flash"));
    }

    void instructionTexts()
    {
        // Counted in UTF-8 bytes. The curly apostrophe checked below takes three bytes, so a plain
        // one in its place would give 522 and fail.
        QCOMPARE(AIDocGeneratorViewModel::Instructions.toUtf8().size(), 524);
        QVERIFY(AIDocGeneratorViewModel::Instructions.contains(QStringLiteral("user\u2019s request")));
        QCOMPARE(AIHumanizerViewModel::Instructions.size(), 206);
        QCOMPARE(AIHumanizerViewModel::ExamplePrompts.size(), 5);

        AIBusinessNameViewModel::Form form {QStringLiteral("Coffee shop"), QStringLiteral("Professional"),
                                            QStringLiteral("Short"), QStringLiteral("Families"), QString()};
        const QString plain = AIBusinessNameViewModel::instructions(form);
        // The sum is the place where the industry itself begins. The label has 12 characters, so
        // the fixed text before it has 206. Had the label been missing, indexOf() would give -1
        // and the sum 11.
        QCOMPARE(plain.indexOf(QStringLiteral("- Industry: ")) + QStringLiteral("- Industry: ").size(), 218);
        // The length "Short" is written in lower case inside the sentence, and empty keywords
        // leave no line behind.
        QVERIFY(plain.endsWith(QStringLiteral("- Industry: Coffee shop\n- Tone: Professional\n"
                                              "- Name length preference: short\n- Target audience: Families\n"
                                              "Return ONLY the final business name text.")));
        // Only an empty string drops the keyword section. Two blanks count as keywords and are
        // passed on as they are.
        form.keywords = QStringLiteral("  ");
        QVERIFY(AIBusinessNameViewModel::instructions(form).endsWith(
            QStringLiteral("- Target audience: Families\nInclude or hint at these keywords if possible:\n  \n"
                           "Return ONLY the final business name text.")));
    }

    // The two table cases of the per-piece rule, and the same text framed by
    // the stand-in in small pieces: no framing reaches the result.
    void streamCleaning()
    {
        // The "data: " marker, the blank line and the end mark all go, which leaves "Hello". In
        // the second case the two lines are joined with nothing between them.
        QCOMPARE(StreamCleaner::normalizePiece(QStringLiteral("data: Hello\n\ndata: [DONE]")), QStringLiteral("Hello"));
        QCOMPARE(StreamCleaner::normalizePiece(QStringLiteral("data: a\ndata: b")), QStringLiteral("ab"));

        // Framed lines lose the blanks around their text, so the answer has none.
        const QString answer = QStringLiteral("Harbour-Brew-Collective");
        // The same answer is sent once with framing and once without, and both must end as the
        // same text. Its 23 characters come in pieces of 3, so words are cut in the middle. A new
        // tool in each turn starts with an empty result.
        for (const char *mode : {"framed", "raw"}) {
            QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), answer},
                                                {QStringLiteral("streamMode"), QLatin1String(mode)},
                                                {QStringLiteral("pieceSize"), 3}})));
            auto t = tool(Kind::Humanizer);
            t->setInput(Question);
            QSignalSpy loader(t->humanizer(), &AIHumanizerViewModel::isGeneratingLoaderChanged);
            t->start();
            // The loader is on as soon as start() returns, before any reply can have been handled.
            QVERIFY(t->loader());
            QVERIFY(t->waitIdle());
            QCOMPARE(t->result(), answer);
            QVERIFY(!t->loader());
        }
    }

    // A successful run: two records 0.1 s apart, the generated title, and what
    // a restart reads back.
    void successStoresRunAndTitle_data() { addKinds(); }
    void successStoresRunAndTitle()
    {
        QFETCH(Kind, kind);
        // The line breaks of the title are removed and not turned into blanks, so this reply
        // becomes "FreshIdeas Now".
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("Fresh\nIdeas Now\n")}}),
                                     QStringLiteral("title")));
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("Harbour Brew")}})));
        auto t = tool(kind);
        // These values differ from the defaults, so stored defaults could not pass for them.
        if (kind == Kind::Business) {
            t->business()->setSelectedTone(QStringLiteral("Exciting"));
            t->business()->setSelectedTextLength(QStringLiteral("Medium"));
            t->business()->setSelectedTarget(QStringLiteral("Friends"));
            t->business()->setKeywordsText(QStringLiteral("sea, beans"));
        }
        t->setInput(Question);
        t->start();
        QVERIFY(t->busy());
        // The session is made inside start(), so it carries the tool's type and its initial title
        // while the answer is still on its way.
        ChatSession *session = t->session();
        QVERIFY(session);
        QCOMPARE(session->queryTypeText(), t->profile().queryType);
        QCOMPARE(session->firstTitleText(), t->profile().initialTitle);
        QVERIFY(t->waitIdle());
        QTRY_COMPARE(session->firstTitleText(), QStringLiteral("FreshIdeas Now"));
        QCOMPARE(t->runner().title(), QStringLiteral("FreshIdeas Now"));
        QCOMPARE(t->result(), QStringLiteral("Harbour Brew"));
        QVERIFY(!t->runner().generatingChatSession());

        // The id is copied because the session object does not survive the reopening of the store.
        const QUuid id = *session->safeID();
        // This destroys the tool; it is unique_ptr's reset and not Tool::reset(). The tool holds
        // the old store's context and has to go before that store closes.
        t.reset();
        m_rig->reopenStore();
        ChatSession *stored = m_rig->context()->fetchSession(id);
        QVERIFY(stored);
        // A temporary tool is made just to read the query type from its profile.
        QCOMPARE(stored->queryTypeText(), Tool(kind, m_rig->services()).profile().queryType);
        QCOMPARE(stored->firstTitleText(), QStringLiteral("FreshIdeas Now"));
        const QList<ChatRecord *> records = sortedRecords(stored);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0]->senderTypeText(), QStringLiteral("user"));
        QCOMPARE(records[0]->question(), Question);
        // The answer's text lies in the question field of the second record, and its response
        // field stays null. Code that reads a stored run has to look there.
        QCOMPARE(records[1]->question(), QStringLiteral("Harbour Brew"));
        QVERIFY(records[1]->response().isNull());
        // The gap keeps the question ahead of the answer when records are sorted by time.
        QVERIFY(records[0]->createdAt().msecsTo(records[1]->createdAt()) >= 100);
        // Each tool marks its answers with a sender name of its own, while the question is stored
        // as "user" for all three.
        const QString answerSender = kind == Kind::Business ? QStringLiteral("business_generator")
            : kind == Kind::Documents                       ? QStringLiteral("AIDoc")
                                                            : QStringLiteral("humanizer");
        QCOMPARE(records[1]->senderTypeText(), answerSender);
        if (kind == Kind::Business) {
            QCOMPARE(stored->businessToneText(), QStringLiteral("Exciting"));
            QCOMPARE(stored->nameLengthText(), QStringLiteral("Medium")); // case kept
            QCOMPARE(stored->targetAudienceText(), QStringLiteral("Friends"));
            QCOMPARE(stored->keywordsTextText(), QStringLiteral("sea, beans"));
            QCOMPARE(stored->businessTypeText(), Question);
        }
    }

    // Failures store nothing, keep the session made at the start and the text
    // that arrived, and say why on the console.
    void failureStoresNothing_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("consolePrefix");
        // Three tools with three failures each make nine rows. The console prefix tells the
        // failures apart: a bad status, a stream that breaks off, and a request that cannot be
        // built.
        for (const auto &[name, kind] :
             {std::pair {"business", Kind::Business}, std::pair {"documents", Kind::Documents},
              std::pair {"humanizer", Kind::Humanizer}}) {
            QTest::addRow("%s 500", name) << kind << "500"
                                          << "HTTP 500: boom";
            QTest::addRow("%s dropped", name) << kind << "drop"
                                              << "Completion error: ";
            QTest::addRow("%s sealing", name) << kind << "seal"
                                              << "Request setup error: ";
        }
    }
    void failureStoresNothing()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, failure);
        QFETCH(QString, consolePrefix);
        // The first two failures come from the backend. The last one changes the key in the
        // settings, so the run fails before anything is sent. Each has to be arranged before the
        // tool starts.
        if (failure == QLatin1String("500"))
            QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("status"), 500}})));
        else if (failure == QLatin1String("drop"))
            QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("partial answer text")},
                                                {QStringLiteral("pieceSize"), 4},
                                                {QStringLiteral("pieceDelay"), 0.01},
                                                {QStringLiteral("dropAfter"), 2}})));
        else
            m_rig->settings().setValue(Settings::BackendPublicKey, QStringLiteral("bm90IGEga2V5"));

        auto t = tool(kind);
        t->setInput(Question);
        t->start();
        // Kept from right after the start, to show below that the failed run did not swap or drop
        // its session.
        ChatSession *session = t->session();
        QVERIFY(t->waitIdle());
        QVERIFY(!t->busy());
        QVERIFY(!t->loader());
        QVERIFY(ConsoleCapture::hasLineStartingWith(consolePrefix));
        QCOMPARE(t->session(), session);
        QVERIFY(session->isUsable());
        QCOMPARE(session->messageCount(), 0);
        QCOMPARE(m_rig->storedRecords(), 0);
        // The session itself is saved at the start, so its row exists even though the run left no
        // records.
        QCOMPARE(storetest::scalar(m_rig->storePath(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 1);
        if (failure == QLatin1String("drop")) {
            QVERIFY(!t->result().isEmpty());
            // How much text gets through before the break is not fixed, so any non-empty beginning
            // of the answer is accepted.
            QVERIFY(QStringLiteral("partial answer text").startsWith(t->result()));
        } else {
            QVERIFY(t->result().isEmpty());
        }
        if (failure == QLatin1String("seal")) {
            QVERIFY(m_rig->requestsOf(QStringLiteral("chat")).isEmpty());
            // The title cannot be sealed either: the session is called "New Chat".
            QTRY_COMPARE(session->firstTitleText(), QStringLiteral("New Chat"));
        }
    }

    // A 2xx reply without text is no answer: the run fails, nothing is stored
    // and the previous document stays.
    void emptyAnswerFails()
    {
        // The first run gives the tool a document and two records. The second run meets an empty
        // reply and must change neither.
        auto t = tool(Kind::Documents);
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("Kept document")}})));
        t->setInput(Question);
        t->start();
        QVERIFY(t->waitIdle());
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("empty"), true}})));
        t->start();
        QVERIFY(t->waitIdle());
        QVERIFY(!t->loader());
        QCOMPARE(t->result(), QStringLiteral("Kept document"));
        QCOMPARE(t->session()->messageCount(), 2);
        QCOMPARE(m_rig->storedRecords(), 2);
        // The text on screen is still the earlier document, but after a failed run it is no longer
        // offered for download.
        QVERIFY(!t->documents()->downloadableSession());
    }

    // The model list could not be had at start: the run waits for a fetch and
    // names the model it brings.
    void runWaitsForModelList()
    {
        // The rig from init() already has its list, so this reply waits for the first model
        // request of the new rig below.
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("variant"), QStringLiteral("html404")}}),
                                     QStringLiteral("models")));
        Rig fresh(*m_standIn);
        fresh.catalog().loadIfNeeded();
        // Waits for the failed fetch to end, so that start() meets an empty list with no request
        // under way and has to ask again by itself.
        QTRY_VERIFY(!fresh.catalog().isLoading());
        QVERIFY(fresh.catalog().models().isEmpty());
        Tool t(Kind::Humanizer, fresh.services());
        QVERIFY(t.humanizer()->selectedPlanText().isEmpty());
        t.setInput(Question);
        t.start();
        QVERIFY(t.waitIdle());
        const QList<QJsonObject> runs = fresh.requestsOf(QStringLiteral("chat"));
        QCOMPARE(runs.size(), 1);
        // The choice is empty, so the first model of the list that arrives is taken, and the title
        // request has to name the same one.
        QCOMPARE(runs.first().value(QStringLiteral("model")).toString(), QStringLiteral("gemini-2.5-flash"));
        QCOMPARE(fresh.requestsOf(QStringLiteral("title")).first().value(QStringLiteral("model")).toString(),
                 QStringLiteral("gemini-2.5-flash"));
    }

    // A failed title request gives "New Chat"; the next run asks again.
    void failedTitleAskedAgain()
    {
        // Only the title route fails. The chat run goes through, so its records are stored in
        // spite of the missing title.
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("status"), 503}}), QStringLiteral("title")));
        auto t = tool(Kind::Documents);
        t->setInput(Question);
        t->start();
        QVERIFY(t->waitIdle());
        QTRY_COMPARE(t->session()->firstTitleText(), QStringLiteral("New Chat"));
        QVERIFY(ConsoleCapture::hasLineStartingWith(QStringLiteral("Title Generation Error: ")));

        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("Harbour Coffee Plan")}}),
                                     QStringLiteral("title")));
        t->start();
        QVERIFY(t->waitIdle());
        QTRY_COMPARE(t->session()->firstTitleText(), QStringLiteral("Harbour Coffee Plan"));
        QCOMPARE(m_rig->requestsOf(QStringLiteral("title")).size(), 2);
        // Two runs in the same session with two records each.
        QCOMPARE(t->session()->messageCount(), 4);

        // A titled session asks no more.
        t->start();
        QVERIFY(t->waitIdle());
        QCOMPARE(m_rig->requestsOf(QStringLiteral("title")).size(), 2);
    }

    // A run that ends before its title: business and documents store the
    // (still empty) title with the run, the humanizer keeps its initial title;
    // the late title then names the session.
    void titleArrivingLate_data() { addKinds(); }
    void titleArrivingLate()
    {
        QFETCH(Kind, kind);
        // The title reply is held back for a second while the chat reply is not, so the run ends
        // first.
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("Late Harbour Title")},
                                            {QStringLiteral("headDelay"), 1.0}}),
                                     QStringLiteral("title")));
        auto t = tool(kind);
        t->setInput(Question);
        t->start();
        ChatSession *session = t->session();
        // Waits for the run alone. waitIdle() would also wait for the title, and the state in
        // between could not be seen.
        QTRY_VERIFY(!t->busy());
        QVERIFY(t->runner().hasPendingTitleRequest());
        QCOMPARE(session->messageCount(), 2);
        QCOMPARE(session->firstTitleText(), kind == Kind::Humanizer ? QStringLiteral("AI Humanizer") : QString());
        QTRY_COMPARE(session->firstTitleText(), QStringLiteral("Late Harbour Title"));
        // The late title has been saved too, not just set on the object in memory.
        QVERIFY(!m_rig->context()->hasChanges());
    }

    // After a reset the next run makes a new session with its own title; the
    // earlier session keeps its title.
    void resetStartsNewSession()
    {
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("First Title Here")}}),
                                     QStringLiteral("title")));
        auto t = tool(Kind::Humanizer);
        t->setInput(Question);
        t->start();
        QVERIFY(t->waitIdle());
        ChatSession *first = t->session();
        QTRY_COMPARE(first->firstTitleText(), QStringLiteral("First Title Here"));

        // This is the tool's own reset, called through the pointer. With a dot in place of the
        // arrow the tool itself would be destroyed.
        t->reset();
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("Second Title Here")}}),
                                     QStringLiteral("title")));
        t->setInput(QStringLiteral("another text"));
        t->start();
        QVERIFY(t->waitIdle());
        ChatSession *second = t->session();
        // The first session still exists, so the second must be a different object and not the
        // same one with a new title.
        QVERIFY(second && second != first);
        QTRY_COMPARE(second->firstTitleText(), QStringLiteral("Second Title Here"));
        QCOMPARE(first->firstTitleText(), QStringLiteral("First Title Here"));
        QCOMPARE(first->messageCount(), 2);
        QCOMPARE(second->messageCount(), 2);
    }

    // The tool goes away while its run seals or streams: nothing reports into it.
    void toolDestroyedMidRun_data() { addKinds(); }
    void toolDestroyedMidRun()
    {
        QFETCH(Kind, kind);
        // The first tool may go before its request is sent, which would leave its queued answer
        // for the second one. Both queued answers are the same, so it does not matter which of
        // them the second run gets.
        queueSlowAnswer();
        {
            auto t = tool(kind);
            t->setInput(Question);
            t->start(); // still sealing when the tool goes
        }
        queueSlowAnswer();
        {
            auto t = tool(kind);
            t->setInput(Question);
            t->start();
            // Waits for the first text, so that this tool is destroyed in the middle of its
            // stream.
            QTRY_VERIFY(!t->result().isEmpty());
        }
        // Longer than the whole slow answer, so a late callback or a late store would have shown
        // itself by now.
        QTest::qWait(1500);
        QCOMPARE(m_rig->storedRecords(), 0);
    }

    // One run at a time: starting again while one streams changes nothing.
    void secondStartIgnored_data() { addKinds(); }
    void secondStartIgnored()
    {
        QFETCH(Kind, kind);
        queueSlowAnswer();
        auto t = tool(kind);
        t->setInput(Question);
        t->start();
        QTRY_VERIFY(!t->result().isEmpty());
        const QString shown = t->result();
        t->setInput(QStringLiteral("something else"));
        t->start();
        QVERIFY(t->busy());
        // The text on screen may grow but not start over, which shows that the second start did
        // not clear it.
        QVERIFY(t->result().startsWith(shown));
        QVERIFY(t->waitIdle());
        QCOMPARE(m_rig->requestsOf(QStringLiteral("chat")).size(), 1);
        QCOMPARE(t->session()->messageCount(), 2);
        // The run stores the input it started with, not the text typed while it was streaming.
        QCOMPARE(sortedRecords(t->session()).first()->question(), Question);
    }

    // A reset while a document or humanizer run streams: the run goes on at the
    // backend, but nothing of it shows, nothing is stored, no callback runs.
    void resetSupersedesRun_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("documents") << Kind::Documents;
        QTest::newRow("humanizer") << Kind::Humanizer;
    }
    void resetSupersedesRun()
    {
        QFETCH(Kind, kind);
        queueSlowAnswer();
        auto t = tool(kind);
        int started = 0;
        int completed = 0;
        // The completion callback is set for documents alone; for the humanizer only the start is
        // counted.
        if (t->documents()) {
            t->documents()->setOnGenerationStarted([&] { ++started; });
            t->documents()->setOnGenerationCompleted([&](ChatSession *) { ++completed; });
        } else {
            t->humanizer()->setOnGenerationStarted([&] { ++started; });
        }
        t->setInput(Question);
        t->start();
        QCOMPARE(started, 1);
        // Taken before the reset, which clears the tool's own pointer to the session.
        ChatSession *first = t->session();
        QTRY_VERIFY(!t->result().isEmpty());
        t->reset();
        QVERIFY(!t->busy());
        QVERIFY(!t->session());
        QSignalSpy changes(t->object(),
                           t->documents() ? SIGNAL(generatedDocChanged()) : SIGNAL(humanizedTextChanged()));

        // The callbacks are gone with the reset; reopen the same session and run
        // again in it: the superseded stream must not reach this run.
        t->load(first);
        QTRY_COMPARE(t->session(), first);
        t->setInput(QStringLiteral("second request"));
        t->start();
        // The count stays at one although a second run has started, because the reset removed the
        // callbacks and nobody installed them again.
        QCOMPARE(started, 1);
        QVERIFY(t->waitIdle());
        QTest::qWait(1500); // the superseded stream has ended by now
        QCOMPARE(completed, 0);
        const QList<ChatRecord *> records = sortedRecords(first);
        // Both records belong to the second run. Had the first stream been stored as well, there
        // would be four.
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0]->question(), QStringLiteral("second request"));
        // The slow answer was used up by the first run, so the second gets another one. Finding
        // the slow text here would mean that the old stream had reached the new run.
        QVERIFY(records[1]->question() != QStringLiteral("one two three four five six seven eight nine ten"));
        QCOMPARE(t->result(), records[1]->question());
        QCOMPARE(m_rig->storedRecords(), 2);
    }

    // Cancelling a business run stops its stream at once, keeps the name
    // received so far and the session, stores nothing and prints nothing.
    void businessCancel()
    {
        queueSlowAnswer();
        auto t = tool(Kind::Business);
        t->setInput(Question);
        t->start();
        QTRY_VERIFY(!t->result().isEmpty());
        ChatSession *session = t->session();
        t->business()->cancelGeneration();
        QVERIFY(!t->busy());
        // Read after the cancel, so any piece that still came in later would make it differ from
        // the result below.
        const QString partial = t->result();
        QCOMPARE(t->session(), session);
        // Without the cancel the whole answer would have arrived within this time.
        QTest::qWait(1200);
        QCOMPARE(t->result(), partial);
        QCOMPARE(session->messageCount(), 0);
        QCOMPARE(m_rig->storedRecords(), 0);
        QVERIFY(!ConsoleCapture::hasLineStartingWith(QStringLiteral("Completion error")));

        // The form reset that also cancels leaves the name to its caller.
        queueSlowAnswer();
        // The input is still set from before, so the run can start again at once.
        t->start();
        QTRY_VERIFY(!t->result().isEmpty());
        t->business()->resetBusinessData();
        QVERIFY(!t->busy());
        QVERIFY(t->business()->businessType().isEmpty());
        QCOMPARE(t->business()->selectedTone(), QStringLiteral("Professional"));
        // The form is back to its defaults, but the partial name stays. Tool::reset() clears the
        // name itself for this reason.
        QVERIFY(!t->result().isEmpty());
    }

    // The sidebar deletes the tool's session while a run streams: the run ends,
    // nothing is stored into the deleted session and no orphan record appears.
    void sessionDeletedMidRun_data() { addKinds(); }
    void sessionDeletedMidRun()
    {
        QFETCH(Kind, kind);
        queueSlowAnswer();
        auto t = tool(kind);
        t->setInput(Question);
        t->start();
        ChatSession *session = t->session();
        QTRY_VERIFY(!t->result().isEmpty());
        // Set up before the deletion. It also notices a record that is inserted and dropped again
        // before a save, which the row count below would miss.
        QSignalSpy inserted(m_rig->context(), &ObjectContext::recordsInserted);
        m_rig->context()->deleteObject(session);
        // The deletion is saved while the stream still runs, so the run ends with its session
        // already gone from the store.
        QVERIFY(m_rig->context()->save());
        QVERIFY(t->waitIdle());
        QTest::qWait(100);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(m_rig->storedRecords(), 0);
        QCOMPARE(storetest::scalar(m_rig->storePath(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 0);
        // A finished run must not leave a change behind that a later save would write.
        QVERIFY(!m_rig->context()->hasChanges());
    }

    // The screen shows the session a first run has just created: the form
    // falls back to its defaults, yet the run stores the form it started with.
    void businessRunKeepsItsForm()
    {
        queueSlowAnswer();
        auto t = tool(Kind::Business);
        AIBusinessNameViewModel *vm = t->business();
        vm->setSelectedTone(QStringLiteral("Exciting"));
        vm->setSelectedTextLength(QStringLiteral("Medium"));
        vm->setSelectedTarget(QStringLiteral("Friends"));
        vm->setKeywordsText(QStringLiteral("sea"));
        t->setInput(Question);
        t->start();
        ChatSession *session = t->session();
        // The new session has no form values stored yet, so tone, length and target go to their
        // defaults. Keywords are kept when the session has none, which is why "sea" is still
        // there.
        vm->loadSessionMessages(session);
        QCOMPARE(vm->selectedTone(), QStringLiteral("Professional"));
        QCOMPARE(vm->selectedTextLength(), QStringLiteral("Short"));
        QCOMPARE(vm->selectedTarget(), QStringLiteral("Families"));
        QCOMPARE(vm->keywordsText(), QStringLiteral("sea"));
        // Loading the session of the current run must not end that run.
        QVERIFY(t->busy());
        QVERIFY(t->waitIdle());
        QCOMPARE(session->messageCount(), 2);
        QCOMPARE(session->businessToneText(), QStringLiteral("Exciting"));
        QCOMPARE(session->nameLengthText(), QStringLiteral("Medium"));
        QCOMPARE(session->targetAudienceText(), QStringLiteral("Friends"));
        QCOMPARE(session->keywordsTextText(), QStringLiteral("sea"));
        const QString instructions
            = m_rig->requestsOf(QStringLiteral("chat")).first().value(QStringLiteral("systemPrompt")).toString();
        // The request was built from the form at the start as well, with the length in lower case.
        QVERIFY(instructions.contains(QStringLiteral("- Tone: Exciting\n- Name length preference: medium\n")));
    }

    // A stream that goes silent ends as a failed run and keeps its text.
    void silentStreamFails()
    {
        ToolServices services = m_rig->services();
        // The limit is 300 ms, while the pieces come 1.5 s apart. The first piece, "abcd",
        // arrives, the silence after it outlasts the limit, and the run fails with just that piece
        // shown.
        services.streamIdleTimeoutMs = 300;
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("abcdefgh")},
                                            {QStringLiteral("pieceSize"), 4},
                                            {QStringLiteral("pieceDelay"), 1.5}})));
        Tool t(Kind::Documents, services);
        t.setInput(Question);
        t.start();
        QVERIFY(t.waitIdle());
        QCOMPARE(t.result(), QStringLiteral("abcd"));
        QVERIFY(ConsoleCapture::hasLineStartingWith(QStringLiteral("Completion error: ")));
        QCOMPARE(t.session()->messageCount(), 0);
    }

    // The shown session is deleted from the history while the tool stays open
    // (the humanizer is not reset then): the next run goes to a new session
    // instead of being lost with the deleted one.
    void runAfterShownSessionDeleted()
    {
        auto t = tool(Kind::Humanizer);
        t->setInput(Question);
        t->start();
        QVERIFY(t->waitIdle());
        ChatSession *deleted = t->session();
        m_rig->context()->deleteObject(deleted);
        QVERIFY(m_rig->context()->save());
        // The tool still holds the deleted session's pointer, as nobody told it. The next start
        // has to notice this by itself.
        QCOMPARE(t->session(), deleted);

        t->start();
        QVERIFY(t->waitIdle());
        ChatSession *fresh = t->session();
        QVERIFY(fresh && fresh != deleted && fresh->isUsable());
        QCOMPARE(fresh->messageCount(), 2);
        // The two records of the first run went with their session, so only those of the second
        // are left.
        QCOMPARE(m_rig->storedRecords(), 2);
    }

    // Reopening a stored run restores its request, its result and, for the
    // business tool, its form.
    void reopenStoredRun_data() { addKinds(); }
    void reopenStoredRun()
    {
        QFETCH(Kind, kind);
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("Stored result")}})));
        // The id is all that is carried over the reopening; the first tool ends with its block,
        // before the store closes.
        QUuid id;
        {
            auto t = tool(kind);
            if (kind == Kind::Business) {
                t->business()->setSelectedTone(QStringLiteral("Formal"));
                t->business()->setKeywordsText(QStringLiteral("anchor"));
            }
            t->setInput(Question);
            t->start();
            QVERIFY(t->waitIdle());
            id = *t->session()->safeID();
        }
        m_rig->reopenStore();
        ChatSession *stored = m_rig->context()->fetchSession(id);
        QVERIFY(stored);

        auto t = tool(kind);
        t->load(stored);
        QCOMPARE(t->session(), stored);
        if (kind == Kind::Humanizer) {
            // The fields follow one event-loop turn later.
            QVERIFY(t->input().isEmpty());
            QTRY_COMPARE(t->input(), Question);
        }
        QCOMPARE(t->input(), Question);
        QCOMPARE(t->result(), QStringLiteral("Stored result"));
        QVERIFY(!t->busy());
        if (kind == Kind::Business) {
            QCOMPARE(t->business()->selectedTone(), QStringLiteral("Formal"));
            // The length was not changed before the run, so the default was stored and comes back.
            QCOMPARE(t->business()->selectedTextLength(), QStringLiteral("Short"));
            QCOMPARE(t->business()->keywordsText(), QStringLiteral("anchor"));
        }
        // A reopened document comes from a stored run, so it can be downloaded without a new one.
        if (kind == Kind::Documents)
            QCOMPARE(t->documents()->downloadableSession(), stored);
    }

    // Sessions without records or form values; "assistant" answers of the humanizer.
    void reopenEdgeCases()
    {
        ChatSession *empty = m_rig->context()->insertSession();
        empty->setId(QUuid::createUuid());
        empty->setQueryType(QStringLiteral("business"));
        auto b = tool(Kind::Business);
        b->business()->setBusinessType(QStringLiteral("kept"));
        b->business()->setKeywordsText(QStringLiteral("kept too"));
        b->business()->setSelectedTone(QStringLiteral("Exciting"));
        // This session has neither records nor form values. Industry and keywords keep what the
        // form held, while tone and target go back to their defaults.
        b->load(empty);
        QCOMPARE(b->session(), empty);
        QCOMPARE(b->business()->businessType(), QStringLiteral("kept"));
        QCOMPARE(b->business()->keywordsText(), QStringLiteral("kept too"));
        QCOMPARE(b->business()->selectedTone(), QStringLiteral("Professional"));
        QCOMPARE(b->business()->selectedTarget(), QStringLiteral("Families"));

        ChatSession *old = m_rig->context()->insertSession();
        old->setId(QUuid::createUuid());
        old->setQueryType(QStringLiteral("humanizer"));
        // The records lie at 0, 100 and 200: a question, its answer, and a second question without
        // one. The tool takes the latest of each kind, so the input is "second" while the result
        // is still the answer to "first".
        storetest::addRecord(old, QStringLiteral("user"), 0, QStringLiteral("first"));
        ChatRecord *answer = storetest::addRecord(old, QStringLiteral("other"), 100, QString());
        // The sender is set by hand to "assistant", which the humanizer must accept as an answer
        // next to its own sender name. The text goes into the question field, where answers are
        // read from.
        answer->setSenderType(QStringLiteral("assistant"));
        answer->setQuestion(QStringLiteral("first, rewritten"));
        storetest::addRecord(old, QStringLiteral("user"), 200, QStringLiteral("second"));
        auto h = tool(Kind::Humanizer);
        h->load(old);
        QTRY_COMPARE(h->input(), QStringLiteral("second"));
        QCOMPARE(h->result(), QStringLiteral("first, rewritten"));
    }

    void humanizerBlankInputStartsNothing()
    {
        auto t = tool(Kind::Humanizer);
        // Counting the signal also catches a run that starts and stops at once, which a look at
        // the flag afterwards would miss.
        QSignalSpy busy(t->humanizer(), &AIHumanizerViewModel::isGeneratingResponseChanged);
        t->setInput(QStringLiteral(" \n\t \n"));
        t->start();
        QCOMPARE(busy.count(), 0);
        QVERIFY(!t->session());
        // Gives a request time to reach the backend, so that the empty lists below mean something.
        QTest::qWait(200);
        QVERIFY(m_rig->requestsOf(QStringLiteral("chat")).isEmpty());
        QVERIFY(m_rig->requestsOf(QStringLiteral("title")).isEmpty());
    }

    // The document stays until the new run's first text; the downloads offer
    // only a stored run, never one that streams or failed.
    void documentsKeepPreviousAndOfferOnlyStoredRuns()
    {
        auto t = tool(Kind::Documents);
        AIDocGeneratorViewModel *vm = t->documents();
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("answer"), QStringLiteral("First document")}})));
        t->setInput(Question);
        t->start();
        // The first run has begun but nothing is stored yet, so there is nothing to offer.
        QVERIFY(!vm->downloadableSession());
        QVERIFY(t->waitIdle());
        QCOMPARE(vm->downloadableSession(), t->session());

        // The error is held back for 0.3 s, so that the state between start and failure can be
        // checked.
        QVERIFY(m_standIn->pushFault(fault({{QStringLiteral("status"), 500}, {QStringLiteral("headDelay"), 0.3}})));
        t->start();
        QCOMPARE(vm->generatedDoc(), QStringLiteral("First document"));
        // The download is withdrawn as soon as a new run starts, although the earlier document is
        // still shown.
        QVERIFY(!vm->downloadableSession());
        QVERIFY(t->waitIdle());
        QCOMPARE(vm->generatedDoc(), QStringLiteral("First document"));
        QVERIFY(!vm->downloadableSession()); // the shown text is not what a new export would hold

        queueSlowAnswer(QStringLiteral("Second document with several words"));
        t->start();
        // The first piece of the new answer replaces the old text as a whole; it is not added to
        // it.
        QTRY_VERIFY(vm->generatedDoc() != QStringLiteral("First document"));
        QVERIFY(!vm->downloadableSession());
        QVERIFY(t->waitIdle());
        QCOMPARE(vm->downloadableSession(), t->session());

        vm->resetDocGeneratedData();
        QVERIFY(!vm->downloadableSession());
    }

    // The screen's callbacks: the completion gets the stored session; after a
    // reset neither runs until installed again.
    void documentCallbacks()
    {
        auto t = tool(Kind::Documents);
        AIDocGeneratorViewModel *vm = t->documents();
        // Turns the two callbacks into signals, which is how the spies below can see them.
        vm->installGenerationCallbacks();
        QSignalSpy started(vm, &AIDocGeneratorViewModel::generationStarted);
        QSignalSpy completed(vm, &AIDocGeneratorViewModel::generationCompleted);
        t->setInput(Question);
        t->start();
        QCOMPARE(started.count(), 1);
        // The run is still going here, so the signal lies ahead. wait() would fail if it had
        // already been sent.
        QVERIFY(completed.wait());
        QCOMPARE(completed.first().first().value<ChatSession *>(), t->session());
        QCOMPARE(t->session()->messageCount(), 2);

        vm->resetDocGeneratedData();
        t->setInput(Question);
        t->start();
        QVERIFY(t->waitIdle());
        // The second run stores its result as usual, but the reset took the callbacks away, so
        // both counts stay at one.
        QCOMPARE(started.count(), 1);
        QCOMPARE(completed.count(), 1);
    }

    // The document model follows the chat's model list while none is chosen.
    void documentModelChosenWhenListArrives()
    {
        // loadModels() is not called on this rig, so the list may still be on its way when the
        // tool is made.
        Rig fresh(*m_standIn);
        AIDocGeneratorViewModel vm(fresh.services());
        // Either state is right at this moment, depending on whether the list has arrived; the
        // next line waits for the name.
        QVERIFY(vm.selectedPlanText().isEmpty() || vm.selectedPlanText() == QStringLiteral("Gemini 2.5 Flash"));
        QTRY_COMPARE(vm.selectedPlanText(), QStringLiteral("Gemini 2.5 Flash"));
        // Made once the list is there, so it has a model right away and needs no wait.
        AIHumanizerViewModel humanizer(fresh.services());
        QCOMPARE(humanizer.selectedPlanText(), QStringLiteral("Gemini 2.5 Flash"));
    }
};

PLOQ_TEST_MAIN(TestTools)
#include "tst_tools.moc"
