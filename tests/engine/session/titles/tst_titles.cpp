#include "../support/consolecapture.h"
#include "../support/sessionfixture.h"
#include "engine/session/titlegenerator.h"
#include "standin.h"
#include "testmain.h"

#include <QJsonArray>
#include <QSignalSpy>

using sessiontest::Store;

class TestTitles : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandIn> m_standIn;
    // Holds the settings files of all rigs; rigs are locals of the test functions, so the folder
    // outlives each of them.
    QTemporaryDir m_dir;

    using Rig = sessiontest::RequestRig<TitleGenerator>;
    std::unique_ptr<Rig> rig() const { return sessiontest::makeRig<TitleGenerator>(m_dir, *m_standIn); }

    // Title requests logged since the last reset, oldest first. The log grows when a request
    // arrives and not when it is answered, which lets tests act while a reply is still held back.
    QList<QJsonObject> titleRequests() const { return sessiontest::requestsOn(*m_standIn, QLatin1String("title")); }

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariants, so the pointer type has to be known to
        // the meta-object system before a spy is created.
        qRegisterMetaType<ChatSession *>();
        m_standIn = std::make_unique<StandIn>();
        // A failure here makes Qt Test skip the test functions, so none of them runs without a
        // backend.
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
    }
    // Qt Test calls this before every test function and every data row. The request counts below
    // start from zero because of it.
    void init() { QVERIFY(m_standIn->reset()); }

    // Line feeds are deleted, not turned into spaces, and the ends are trimmed; if nothing is
    // left, the placeholder "New Chat" is the result. For example "\t Trip  Ideas \n" loses its
    // line feed, then the outer tab and space, and keeps the double space inside.
    void cleaning_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("title");
        QTest::newRow("trailing line feed")
            << QStringLiteral("Paris Travel Tips\n") << QStringLiteral("Paris Travel Tips");
        QTest::newRow("line feed between words") << QStringLiteral("Paris\nTrip") << QStringLiteral("ParisTrip");
        QTest::newRow("blank") << QStringLiteral("   ") << QStringLiteral("New Chat");
        QTest::newRow("empty") << QString() << QStringLiteral("New Chat");
        QTest::newRow("line feeds only") << QStringLiteral("\n\n \n") << QStringLiteral("New Chat");
        QTest::newRow("inner spaces kept") << QStringLiteral("\t Trip  Ideas \n") << QStringLiteral("Trip  Ideas");
        QTest::newRow("word count not checked")
            << QStringLiteral("One two three four five") << QStringLiteral("One two three four five");
    }
    void cleaning()
    {
        QFETCH(QString, reply);
        QFETCH(QString, title);
        QCOMPARE(TitleGenerator::cleanReply(reply), title);
    }

    // A title counts as missing when it is absent, empty or equal to "New Chat" after trimming.
    // The comparison is case-sensitive, so "new chat" is taken for a title of its own.
    void needsTitle_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("needs");
        QTest::newRow("New Chat") << std::optional<QString>(QStringLiteral("New Chat")) << true;
        QTest::newRow("New Chat with blanks") << std::optional<QString>(QStringLiteral("  New Chat \n")) << true;
        QTest::newRow("lower case") << std::optional<QString>(QStringLiteral("new chat")) << false;
        QTest::newRow("empty") << std::optional<QString>(QString()) << true;
        QTest::newRow("absent") << std::optional<QString>() << true;
        QTest::newRow("a real title") << std::optional<QString>(QStringLiteral("Paris Travel Tips")) << false;
    }
    void needsTitle()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, needs);
        Store store;
        ChatSession *s = store.addSession(stored);
        QCOMPARE(TitleGenerator::needsGeneratedTitle(s), needs);
        // The stored title is unchanged by the deletion, so for the rows that needed a title the
        // answer flips to false because the session is deleted, even before a save.
        store.context()->deleteObject(s);
        QVERIFY(!TitleGenerator::needsGeneratedTitle(s));
        QVERIFY(!TitleGenerator::needsGeneratedTitle(nullptr));
    }

    void promptText()
    {
        const QString prompt = TitleGenerator::titlePrompt(QStringLiteral("¿Dónde está Lima?"));
        QVERIFY(prompt.startsWith(QStringLiteral("Generate a short, natural 3-word title")));
        QVERIFY(prompt.endsWith(QStringLiteral("\n\nUser Query:\n¿Dónde está Lima?")));
        // An empty question leaves only the fixed wording, so its UTF-8 byte count pins the whole
        // text: changing the wording means updating this number.
        QCOMPARE(TitleGenerator::titlePrompt(QString()).toUtf8().size(), 409);
    }

    // The first question titles the conversation; a fresh store reads the title.
    void titleStoredAndSurvivesRestart()
    {
        auto r = rig();
        ChatSession *s = r->store.addSession();
        QVERIFY(r->store.context()->save());
        // Copied by value because the session belongs to the context that reopen() replaces
        // further down.
        const QUuid id = *s->safeID();
        // The trailing line feed shows that a reply passes through the cleaning before it is
        // stored.
        QVERIFY(m_standIn->pushFault({{QStringLiteral("answer"), QStringLiteral("Paris Travel Tips\n")}},
                                     QStringLiteral("title")));
        QSignalSpy stored(&r->requester, &TitleGenerator::titleStored);

        const QString question = QStringLiteral("What should I see in Paris?");
        r->requester.generateTitleIfNeeded(question, s);
        // Nothing leaves before the caller has returned.
        QVERIFY(titleRequests().isEmpty());
        QTRY_COMPARE(stored.size(), 1);
        QCOMPARE(stored.first().at(1).toString(), QStringLiteral("Paris Travel Tips"));
        QCOMPARE(s->firstTitle(), std::optional<QString>(QStringLiteral("Paris Travel Tips")));
        QVERIFY(!r->requester.hasPendingRequest());

        const QList<QJsonObject> sent = titleRequests();
        QCOMPARE(sent.size(), 1);
        const QJsonObject request = sent.first().value(QStringLiteral("request")).toObject();
        QCOMPARE(request.value(QStringLiteral("prompt")).toString(), TitleGenerator::titlePrompt(question));
        QCOMPARE(request.value(QStringLiteral("systemPrompt")).toString(), QStringLiteral("title-generator"));
        QCOMPARE(request.value(QStringLiteral("model")).toString(), QStringLiteral("gemini-test-model"));
        // Compared as a JSON value so that the key must be present: a missing key would give an
        // undefined value, which is not equal to false.
        QCOMPARE(request.value(QStringLiteral("isWebSearchEnabled")), QJsonValue(false));
        QCOMPARE(request.value(QStringLiteral("chatHistory")).toArray().size(), 0);
        QVERIFY(!request.contains(QStringLiteral("image")));
        QVERIFY(!request.contains(QStringLiteral("file")));

        // The test does not save after the title arrives, so finding it in the reopened store
        // shows that the generator saved it itself.
        r->store.reopen();
        ChatSession *again = r->store.find(id);
        QVERIFY(again);
        QCOMPARE(again->firstTitle(), std::optional<QString>(QStringLiteral("Paris Travel Tips")));

        // Titled: the next question asks nothing.
        r->requester.generateTitleIfNeeded(QStringLiteral("And in Lyon?"), again);
        // There is no event to wait for when nothing should happen, so the event loop runs for a
        // moment to give an unwanted request time to show up.
        QTest::qWait(100);
        QCOMPARE(titleRequests().size(), 1);
    }

    // Replies through the stand-in: what is stored, and what the console says.
    void replies_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("console");
        QTest::newRow("joined words") << QJsonObject {{QStringLiteral("answer"), QStringLiteral("Paris\nTrip")}}
                                      << QStringLiteral("ParisTrip") << QString();
        QTest::newRow("blank reply") << QJsonObject {{QStringLiteral("answer"), QStringLiteral("   ")}}
                                     << QStringLiteral("New Chat") << QString();
        QTest::newRow("empty reply") << QJsonObject {{QStringLiteral("empty"), true}} << QStringLiteral("New Chat")
                                     << QString();
        // An error page is no title.
        QTest::newRow("status 500") << QJsonObject {{QStringLiteral("status"), 500},
                                                    {QStringLiteral("body"), QStringLiteral("boom")}}
                                    << QStringLiteral("New Chat")
                                    << QStringLiteral("Title Generation Error: HTTP 500: boom");
        QTest::newRow("status 404 with a page")
            << QJsonObject {{QStringLiteral("status"), 404},
                            {QStringLiteral("body"), QStringLiteral("<h1>Not Found</h1>")}}
            << QStringLiteral("New Chat") << QStringLiteral("Title Generation Error: HTTP 404: <h1>Not Found</h1>");
    }
    void replies()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QString, title);
        QFETCH(QString, console);
        // Declared before the rig, so it is destroyed after it and also covers lines written while
        // the rig is torn down. Its constructor clears the lines of the previous row.
        ConsoleCapture capture;
        auto r = rig();
        ChatSession *s = r->store.addSession();
        QVERIFY(m_standIn->pushFault(fault, QStringLiteral("title")));
        QSignalSpy stored(&r->requester, &TitleGenerator::titleStored);
        r->requester.generateTitleIfNeeded(QStringLiteral("Question"), s);
        // The signal comes for the fallback title as well, so the same wait serves successful and
        // failed rows.
        QTRY_COMPARE(stored.size(), 1);
        QCOMPARE(s->firstTitle(), std::optional<QString>(title));
        // Comparing the whole list also rules out a second or unexpected line.
        QCOMPARE(capture.lines(), console.isEmpty() ? QStringList() : QStringList {console});
        // "New Chat" leaves the conversation asking again with its next question.
        QCOMPARE(TitleGenerator::needsGeneratedTitle(s), title == QLatin1String("New Chat"));
    }

    void transportFailure()
    {
        ConsoleCapture capture;
        auto r = rig();
        r->settings.setValue(Settings::BackendBaseURL, QStringLiteral("http://127.0.0.1:1"));
        ChatSession *s = r->store.addSession();
        QString got;
        // generateTitle takes a callback instead of a session, so the fallback title arrives there
        // and no session is written.
        r->requester.generateTitle(QStringLiteral("Question"), [&](const QString &t) { got = t; });
        QTRY_COMPARE(got, QStringLiteral("New Chat"));
        QCOMPARE(capture.lines().size(), 1);
        // Only the prefix is compared, since the rest is the network error's own text.
        QVERIFY(capture.lines().first().startsWith(QStringLiteral("Title Generation Error: ")));
        QVERIFY(TitleGenerator::needsGeneratedTitle(s));
    }

    // A key that cannot seal ends like a failed reply, with the placeholder stored and one console
    // line, but under a different prefix and before anything is posted. The access log is checked
    // for that, as it would show a call to any API path.
    void sealingFailure()
    {
        ConsoleCapture capture;
        auto r = rig();
        r->settings.setValue(Settings::BackendPublicKey, QStringLiteral("not a key"));
        ChatSession *s = r->store.addSession();
        QSignalSpy stored(&r->requester, &TitleGenerator::titleStored);
        r->requester.generateTitleIfNeeded(QStringLiteral("Question"), s);
        QTRY_COMPARE(stored.size(), 1);
        QCOMPARE(s->firstTitle(), std::optional<QString>(QStringLiteral("New Chat")));
        QCOMPARE(capture.lines().size(), 1);
        QVERIFY(capture.lines().first().startsWith(QStringLiteral("Title Request Setup Error: ")));
        for (const QJsonObject &entry : m_standIn->access())
            QVERIFY(!entry.value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/api/")));
    }

    void renamedOrDeletedBeforeReply()
    {
        auto r = rig();
        ChatSession *renamed = r->store.addSession();
        ChatSession *deleted = r->store.addSession();
        QVERIFY(r->store.context()->save());
        // The same 0.4 s delay is queued for two title requests, one for each half of the test. It
        // leaves time to change the session after its request has arrived and before the reply
        // does.
        QVERIFY(m_standIn->pushFault({{QStringLiteral("headDelay"), 0.4}}, QStringLiteral("title"), 2));

        r->requester.generateTitleIfNeeded(QStringLiteral("First"), renamed);
        QTRY_VERIFY(!titleRequests().isEmpty());
        renamed->setFirstTitle(QStringLiteral("My own name"));
        QTRY_VERIFY(!r->requester.hasPendingRequest());
        // Lets a late write surface after the request is no longer pending, before the user's name
        // is checked.
        QTest::qWait(50);
        QCOMPARE(renamed->firstTitle(), std::optional<QString>(QStringLiteral("My own name")));

        r->requester.generateTitleIfNeeded(QStringLiteral("Second"), deleted);
        QTRY_COMPARE(titleRequests().size(), 2);
        r->store.context()->deleteObject(deleted);
        // Saving the deletion leaves the context without changes, so any change found at the end
        // could only come from the late reply.
        QVERIFY(r->store.context()->save());
        QTRY_VERIFY(!r->requester.hasPendingRequest());
        QTest::qWait(50);
        QVERIFY(!r->store.context()->hasChanges());
    }

    // A stop or a new chat while the request runs: nothing is written, no line.
    void cancelWhileRunning()
    {
        ConsoleCapture capture;
        auto r = rig();
        ChatSession *s = r->store.addSession();
        QVERIFY(m_standIn->pushFault({{QStringLiteral("headDelay"), 0.5}}, QStringLiteral("title")));
        r->requester.generateTitleIfNeeded(QStringLiteral("Question"), s);
        QTRY_COMPARE(titleRequests().size(), 1);
        QVERIFY(r->requester.hasPendingRequest());
        r->requester.cancel();
        // Checked without spinning the event loop: cancel() drops the pending request at once.
        QVERIFY(!r->requester.hasPendingRequest());
        // Longer than the 0.5 s delay, so the reply would have been due well within the wait.
        QTest::qWait(800);
        QCOMPARE(s->firstTitle(), std::optional<QString>(QStringLiteral("New Chat")));
        QVERIFY(capture.lines().isEmpty());
    }

    // Cancelled before its send task ran: nothing is posted at all.
    void cancelBeforeSending()
    {
        auto r = rig();
        ChatSession *s = r->store.addSession();
        r->requester.generateTitleIfNeeded(QStringLiteral("Question"), s);
        // The event loop does not run between the two calls, so the queued send has had no chance
        // to start.
        r->requester.cancel();
        QTest::qWait(300);
        QVERIFY(titleRequests().isEmpty());
        QCOMPARE(s->firstTitle(), std::optional<QString>(QStringLiteral("New Chat")));
    }

    // A new title request replaces the pending one, whichever conversation it
    // was for; the replaced one's end leaves the newer one registered.
    void newRequestReplacesPending()
    {
        auto r = rig();
        ChatSession *first = r->store.addSession();
        ChatSession *second = r->store.addSession();
        // Faults are used up in order, so the first request is answered with "First Title" and the
        // second with "Second Title". The differing answers show whose reply was stored.
        QVERIFY(m_standIn->pushFault(
            {{QStringLiteral("headDelay"), 0.6}, {QStringLiteral("answer"), QStringLiteral("First Title")}},
            QStringLiteral("title")));
        QVERIFY(m_standIn->pushFault(
            {{QStringLiteral("headDelay"), 0.6}, {QStringLiteral("answer"), QStringLiteral("Second Title")}},
            QStringLiteral("title")));
        QSignalSpy stored(&r->requester, &TitleGenerator::titleStored);

        r->requester.generateTitleIfNeeded(QStringLiteral("First question"), first);
        QTRY_COMPARE(titleRequests().size(), 1);
        r->requester.generateTitleIfNeeded(QStringLiteral("Second question"), second);
        // Waiting for each request to arrive keeps the order of the faults fixed and makes sure
        // the first one is replaced after it was sent, not before.
        QTRY_COMPARE(titleRequests().size(), 2);
        QVERIFY(r->requester.hasPendingRequest());

        // The first reply falls due before the second, so a title stored from the replaced request
        // would show up here as the wrong session or an extra signal.
        QTRY_COMPARE(stored.size(), 1);
        QCOMPARE(second->firstTitle(), std::optional<QString>(QStringLiteral("Second Title")));
        QCOMPARE(first->firstTitle(), std::optional<QString>(QStringLiteral("New Chat")));
        QVERIFY(!r->requester.hasPendingRequest());
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file, not
// in a header.
PLOQ_TEST_MAIN(TestTitles)
#include "tst_titles.moc"
