// Generation runs of the view model against the stand-in backend and a real
// store in a temporary folder: retries and their pauses, what the backend saw,
// the title, the stored session, download refusals and cancellation.
#include "../../engine/store/storefixture.h"
#include "common/httpclient.h"
#include "common/settings.h"
#include "consolecapture.h"
#include "engine/chat/remotemodelcatalog.h"
#include "imagegen/store/imagecodec.h"
#include "imagegen/viewmodel/aiimagenerationviewmodel.h"
#include "standin.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {
// The initializer list lets a data row spell out its fault inline. A key given twice keeps its
// last value, since insert replaces.
QJsonObject fault(std::initializer_list<std::pair<QString, QJsonValue>> fields)
{
    QJsonObject object;
    for (const auto &[key, value] : fields)
        object.insert(key, value);
    return object;
}

// A queued fault: {"route", "count", fields...}.
QJsonObject queued(const QString &route, int count, const QJsonObject &fields)
{
    // Route and count are written after the copy, so they win over fields of the same name.
    // pushAll takes both out again before the fault is handed on.
    QJsonObject object = fields;
    object.insert(QStringLiteral("route"), route);
    object.insert(QStringLiteral("count"), count);
    return object;
}

const QString Prompt = QStringLiteral("A lighthouse standing tall against a stormy ocean.");
// Upper limit in milliseconds for each wait, not a fixed delay: a wait ends as soon as its
// condition holds. Four attempts pause at least 0.7 + 1.4 + 2.1 = 4.2 s in total, well within it.
constexpr int Deadline = 30000;
}

class TestImageRun : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandIn> m_standIn;
    std::unique_ptr<ConsoleCapture> m_console;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<PersistenceController> m_store;
    std::unique_ptr<RemoteModelCatalog> m_catalog;
    std::unique_ptr<AIImagenerationViewModel> m_vm;

    // Hands out raw pointers into the fixture's members. The view model therefore has to be built
    // after them and dropped before any of them goes, which is the order init and cleanup follow.
    AIImagenerationViewModel::Services services(int timeoutMs = imagerequest::TimeoutMs) const
    {
        return {m_store->viewContext(), m_http.get(), m_settings.get(), m_catalog.get(), timeoutMs};
    }
    // Replaces the view model that init made. Connections and spies on the old object die with it,
    // so a test that needs another timeout calls this before it connects anything.
    void makeViewModel(int timeoutMs = imagerequest::TimeoutMs)
    {
        m_vm = std::make_unique<AIImagenerationViewModel>(services(timeoutMs));
    }
    QList<QJsonObject> opened(const QString &route) const
    {
        QList<QJsonObject> result;
        for (const QJsonObject &r : m_standIn->requests()) {
            if (r.value(QStringLiteral("route")).toString() == route)
                result.append(r);
        }
        return result;
    }
    // Asks the database at the store's path with SQL instead of the view context, so a session
    // that was created but not saved is not counted.
    qint64 storedImageSessions() const
    {
        return storetest::scalar(m_store->storePath(),
                                 QStringLiteral("SELECT COUNT(*) FROM sessions WHERE queryType='image'"));
    }
    // Whether a received request matches.
    bool received(const std::function<bool(const QJsonObject &)> &matches) const
    {
        // The list is kept in a local so that both iterators come from the same container; two
        // calls of access() could give iterators into two different lists.
        const QList<QJsonObject> all = m_standIn->access();
        return std::any_of(all.cbegin(), all.cend(), matches);
    }
    bool pushAll(const QJsonArray &faults)
    {
        for (const QJsonValue &v : faults) {
            QJsonObject f = v.toObject();
            const QString route = f.take(QStringLiteral("route")).toString();
            const int count = f.take(QStringLiteral("count")).toInt(1);
            if (!m_standIn->pushFault(f, route, count))
                return false;
        }
        return true;
    }
    // Starts a run and waits until it has ended.
    void runToEnd(const QString &prompt = Prompt)
    {
        // Style and preset are left as the caller selected them. A check that fails in this helper
        // returns only from the helper, and the calling test goes on to its own checks.
        m_vm->setPrompt(prompt);
        m_vm->handleGeneration();
        // The flag must be up as soon as handleGeneration returns. Without this check the wait
        // below would pass at once for a run that never started.
        QVERIFY(m_vm->isGenerating());
        QTRY_VERIFY_WITH_TIMEOUT(!m_vm->isGenerating(), Deadline);
    }

private slots:
    void initTestCase()
    {
        // A signal spy can record an argument only if its type is known to the meta-type system,
        // so the pointer type is registered before any spy is made.
        qRegisterMetaType<ChatSession *>();
        m_console = std::make_unique<ConsoleCapture>();
        m_standIn = std::make_unique<StandIn>();
        // A failure in initTestCase keeps all test functions from running, so the reason is
        // printed here once instead of surfacing as a series of timeouts.
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
    }
    // Runs before every test function and every data row. The tests compare exact totals of
    // requests and stored sessions, so each row has to begin with an empty record and a new store
    // folder.
    void init()
    {
        QVERIFY(m_standIn->reset());
        ConsoleCapture::clear();
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<Settings>(m_dir->filePath(QStringLiteral("settings.ini")));
        // The settings must be filled before the catalog loads, because the catalog is given these
        // settings and starts its request in loadIfNeeded.
        m_standIn->applyTo(*m_settings);
        m_http = std::make_unique<HttpClient>();
        m_store = std::make_unique<PersistenceController>(m_dir->filePath(QStringLiteral("store")));
        m_catalog = std::make_unique<RemoteModelCatalog>(m_http.get(), m_settings.get());
        m_catalog->loadIfNeeded();
        // Waits for the models because successfulRun dereferences defaultModel(). It also means
        // the catalog is complete before transportFailures changes the base address.
        QTRY_VERIFY_WITH_TIMEOUT(!m_catalog->models().isEmpty(), Deadline);
        makeViewModel();
    }
    // Tears down in dependency order: the view model points at the catalog, store context, client
    // and settings, and the catalog points at the client and settings. The folder goes last
    // because the store and the settings file lie in it.
    void cleanup()
    {
        m_vm.reset();
        m_catalog.reset();
        m_store.reset();
        m_http.reset();
        m_settings.reset();
        m_dir.reset();
    }

    // A good run: the sealed request as the backend opened it, the title
    // request, the stored session and the state the run leaves behind.
    void successfulRun()
    {
        m_vm->setSelectedStyleIndex(2);
        m_vm->setSelectedAspectRatioIndex(0); // Stories, 768 x 1024
        // A copy, because the finished run sets the selection back to 0 and selectedStyle() would
        // then give another style. The check for tags makes sure the prompt comparison further
        // down really tests the appended part.
        const Style style = *m_vm->selectedStyle();
        QVERIFY(!style.tags.isEmpty());
        QSignalSpy navigate(m_vm.get(), &AIImagenerationViewModel::shouldNavigateToOutputChanged);
        QList<bool> sessionSetBeforeSignal;
        // Looks at the session at the moment the signal arrives; a check after the run could not
        // tell which was set first. Signals that lower the flag are skipped, so the expected list
        // holds exactly one entry.
        connect(m_vm.get(), &AIImagenerationViewModel::shouldNavigateToOutputChanged, this, [&] {
            if (m_vm->shouldNavigateToOutput())
                sessionSetBeforeSignal.append(m_vm->lastGeneratedSession() != nullptr);
        });
        // The blanks around the text show where trimming applies. The image request loses the two
        // leading spaces but keeps the newline, which sits before the added ", " and the tags. The
        // pending result, the title request and the stored session keep the prompt unchanged.
        const QString prompt = QStringLiteral("  ") + Prompt + QStringLiteral("\n");
        m_vm->setPrompt(prompt);
        m_vm->handleGeneration();
        QVERIFY(m_vm->isGenerating());
        // The pending result exists before any reply has come in, with the inputs already filled
        // and no picture yet.
        QVERIFY(m_vm->pendingResult());
        QVERIFY(!m_vm->pendingResult()->uiImage);
        QCOMPARE(m_vm->pendingResult()->prompt, prompt);
        QCOMPARE(m_vm->pendingResult()->style, style);
        QCOMPARE(m_vm->pendingResult()->aspectRatio->name, QStringLiteral("Stories"));
        // A second press while running starts nothing.
        m_vm->handleGeneration();
        QTRY_VERIFY_WITH_TIMEOUT(!m_vm->isGenerating(), Deadline);
        QVERIFY2(!m_vm->hasGenerationError(), qPrintable(m_vm->generationErrorText()));

        const QList<QJsonObject> images = opened(QStringLiteral("image"));
        // Exactly one image request also proves that the second press above had no effect.
        QCOMPARE(images.size(), 1);
        const QJsonObject request = images.first().value(QStringLiteral("request")).toObject();
        QCOMPARE(request.value(QStringLiteral("model")).toString(), QStringLiteral("runware:400@2"));
        QCOMPARE(request.value(QStringLiteral("positivePrompt")).toString(),
                 Prompt + QStringLiteral("\n, ") + style.tags);
        QCOMPARE(request.value(QStringLiteral("width")).toInt(), 768);
        QCOMPARE(request.value(QStringLiteral("height")).toInt(), 1024);
        QCOMPARE(request.value(QStringLiteral("steps")).toInt(), 4);
        QCOMPARE(request.value(QStringLiteral("CFGScale")).toDouble(), 3.5);

        const QList<QJsonObject> titles = opened(QStringLiteral("title"));
        QCOMPARE(titles.size(), 1);
        const QJsonObject title = titles.first().value(QStringLiteral("request")).toObject();
        QCOMPARE(title.value(QStringLiteral("systemPrompt")).toString(), QStringLiteral("title-generator"));
        QCOMPARE(title.value(QStringLiteral("model")).toString(), m_catalog->defaultModel()->modelId);
        // The title request carries the untrimmed prompt at its very end, after the heading. What
        // comes before the heading is left open by this check.
        QVERIFY(title.value(QStringLiteral("prompt")).toString().endsWith(QStringLiteral("User Query:\n") + prompt));
        QCOMPARE(title.value(QStringLiteral("chatHistory")).toArray().size(), 0);

        ChatSession *session = m_vm->lastGeneratedSession();
        QVERIFY(session);
        QCOMPARE(session->queryTypeText(), QStringLiteral("image"));
        // The session's title is the style's name. The title obtained from the backend is kept
        // separately and read through firstTitleText().
        QCOMPARE(session->title(), style.name);
        QCOMPARE(session->prompt(), prompt);
        QVERIFY(!session->firstTitleText().isEmpty());
        // Equality is allowed because the picture and the session can get the same timestamp when
        // they are made close together.
        QVERIFY(session->createdAt() >= m_vm->generatedImages().first().createdAt);
        QCOMPARE(imagecodec::pixelSize(*session->imageData()), QSize(768, 1024));
        QCOMPARE(storedImageSessions(), 1);
        QCOMPARE(m_vm->generatedImages().size(), 1);
        QCOMPARE(m_vm->generatedImages().first().uiImage->size(), QSize(768, 1024));

        // Inputs cleared, flags down, the session set before the signal.
        QVERIFY(!m_vm->pendingResult());
        QVERIFY(m_vm->prompt().isEmpty());
        QCOMPARE(m_vm->selectedStyleIndex(), 0);
        QCOMPARE(m_vm->selectedAspectRatioIndex(), 0);
        QVERIFY(m_vm->shouldNavigateToOutput());
        QCOMPARE(sessionSetBeforeSignal, QList<bool> {true});

        // After a restart the session reads back the same.
        const QUuid id = *session->safeID();
        // The view model goes first because it points into the old store's context. The id was
        // read beforehand, since the session object belongs to that store and must not be used
        // once the store is replaced.
        m_vm.reset();
        m_store = std::make_unique<PersistenceController>(m_dir->filePath(QStringLiteral("store")));
        ChatSession *reopened = m_store->viewContext()->fetchSession(id);
        QVERIFY(reopened);
        QCOMPARE(imagecodec::decode(*reopened->imageData()).size(), QSize(768, 1024));
        QCOMPARE(reopened->safeImageStyleName(), style.name);
    }

    // Each row queues faults, runs once, and says how many attempts reached
    // the image path and how the run ended.
    void attemptOutcomes_data()
    {
        QTest::addColumn<QJsonArray>("faults");
        QTest::addColumn<int>("transferTimeoutMs");
        QTest::addColumn<int>("posts");
        QTest::addColumn<QString>("error"); // empty: a stored session
        const auto image
            = [](int count, const QJsonObject &fields) { return queued(QStringLiteral("image"), count, fields); };
        const int normal = imagerequest::TimeoutMs;
        // Three faults meet the first three posts, and the fourth finds none queued and gets a
        // normal reply. With four faults, as in the next row, every attempt is used up and the run
        // ends with the last reply's status and body.
        QTest::newRow("503 x3 then 200") << QJsonArray {image(3, fault({{"status", 503}, {"body", "busy"}}))} << normal
                                         << 4 << "";
        QTest::newRow("503 x4") << QJsonArray {image(4, fault({{"status", 503}, {"body", "busy"}}))} << normal << 4
                                << "HTTP 503: busy";
        // A 429 is final, unlike a 503: one post, and the reply's body becomes part of the error
        // text.
        QTest::newRow("429 slow down") << QJsonArray {image(1, fault({{"status", 429}, {"body", "slow down"}}))}
                                       << normal << 1 << "HTTP 429: slow down";
        QTest::newRow("404 without body") << QJsonArray {image(1, fault({{"status", 404}, {"body", ""}}))} << normal
                                          << 1 << "HTTP 404: No response body";
        // A 200 whose content cannot be used is not tried again either; the raw answer is shown
        // after the status.
        QTest::newRow("200 oops") << QJsonArray {image(1, fault({{"answer", "oops"}}))} << normal << 1
                                  << "HTTP 200: oops";
        QTest::newRow("no image address") << QJsonArray {image(1, fault({{"noImage", true}}))} << normal << 1
                                          << "The backend response did not include an image URL.";
        // A connection cut off by the server counts as a passing failure, so a second post follows
        // and meets no fault.
        QTest::newRow("cut then 200") << QJsonArray {image(1, fault({{"cut", true}}))} << normal << 2 << "";
        // The limit of 1500 ms makes the view model give up on the stalled post quickly and try
        // again. This row is left out of the pause check below, which runs only with the normal
        // timeout.
        QTest::newRow("stall then 200") << QJsonArray {image(1, fault({{"stall", 6}}))} << 1500 << 2 << "";
        // The post itself succeeds and only the download is unusable, so one post is expected: a
        // bad picture does not start the generation over.
        QTest::newRow("download not an image")
            << QJsonArray {queued("imagefile", 1, fault({{"notImage", true}}))} << normal << 1
            << "We couldn't generate an image this time. Please try again.";
    }
    void attemptOutcomes()
    {
        QFETCH(QJsonArray, faults);
        QFETCH(int, transferTimeoutMs);
        QFETCH(int, posts);
        QFETCH(QString, error);
        // Must come before the connect below, which would otherwise listen to the view model that
        // is about to be destroyed.
        makeViewModel(transferTimeoutMs);
        QVERIFY(pushAll(faults));
        QList<qint64> attemptTimes;
        QElapsedTimer clock;
        clock.start();
        connect(m_vm.get(), &AIImagenerationViewModel::imageAttemptStarted, this,
                [&](int) { attemptTimes.append(clock.elapsed()); });
        // Any index other than 0 serves here, because 0 is what a successful run resets to; the
        // failure branch can then tell kept inputs from cleared ones.
        m_vm->setSelectedStyleIndex(3);
        runToEnd();

        QCOMPARE(attemptTimes.size(), posts);
        const QList<QJsonObject> images = opened(QStringLiteral("image"));
        QCOMPARE(images.size(), posts);
        // Sealed anew on every attempt.
        QSet<QString> keys;
        for (const QJsonObject &r : images)
            keys.insert(r.value(QStringLiteral("epk")).toString());
        // A set drops duplicates, so its size equals the number of posts only if no key was used
        // twice.
        QCOMPARE(keys.size(), posts);
        // The pauses after a quick failure: 0.7 s, 1.4 s, 2.1 s (lower side only).
        if (transferTimeoutMs == imagerequest::TimeoutMs) {
            // Gap i lies between attempt i and the next one. With 50 ms of tolerance the least
            // gaps are 650, 1350 and 2050 ms. A slow machine can only lengthen them, so no upper
            // bound is checked. A single attempt has no gap and skips the loop.
            for (int i = 1; i < attemptTimes.size(); ++i) {
                const qint64 gap = attemptTimes.at(i) - attemptTimes.at(i - 1);
                QVERIFY2(gap >= i * imagerequest::PauseStepMs - 50, qPrintable(QString::number(gap)));
            }
        }
        if (error.isEmpty()) {
            QVERIFY2(!m_vm->hasGenerationError(), qPrintable(m_vm->generationErrorText()));
            QVERIFY(m_vm->lastGeneratedSession());
            QCOMPARE(storedImageSessions(), 1);
        } else {
            QCOMPARE(m_vm->generationErrorText(), error);
            QVERIFY(ConsoleCapture::contains(QStringLiteral("Image Generation Error: ") + error));
            QVERIFY(!m_vm->lastGeneratedSession());
            QVERIFY(!m_vm->pendingResult());
            QVERIFY(!m_vm->shouldNavigateToOutput());
            // The inputs stay for another try.
            QCOMPARE(m_vm->prompt(), Prompt);
            QCOMPARE(m_vm->selectedStyleIndex(), 3);
            QCOMPARE(storedImageSessions(), 0);
            // The title is asked for only once a picture is in hand, so a failed image causes no
            // title request.
            QVERIFY(opened(QStringLiteral("title")).isEmpty());
        }
    }

    // Transport failures without a stand-in: a refused connection is tried
    // four times, an unknown host once.
    void transportFailures_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("attempts");
        QTest::newRow("connection refused") << true << 4;
        QTest::newRow("host not found") << false << 1;
    }
    void transportFailures()
    {
        QFETCH(bool, refused);
        QFETCH(int, attempts);
        // The .invalid top-level domain is reserved and never resolves, so this address fails at
        // the name lookup.
        QString base = QStringLiteral("http://ploq-standin-nowhere.invalid");
        if (refused) {
            // Listening without a port number lets the system pick a free one. The port is read
            // before close(), because afterwards the server no longer knows it, and with nobody
            // listening there a connection is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
            probe.close();
        }
        // Set after the view model was built, so the test also relies on the run reading the
        // address from the settings when it starts.
        m_settings->setValue(Settings::BackendBaseURL, base);
        QSignalSpy started(m_vm.get(), &AIImagenerationViewModel::imageAttemptStarted);
        runToEnd();
        QCOMPARE(started.size(), attempts);
        QVERIFY(m_vm->hasGenerationError());
        QVERIFY(!m_vm->lastGeneratedSession());
    }

    // The picture is fetched only from an allowed address, only as an image
    // of a 2xx reply, and never beyond 50 MiB.
    void downloadRefusals_data()
    {
        QTest::addColumn<QJsonArray>("faults");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("fetched"); // the stand-in's picture was asked for
        const auto image = [](const QJsonObject &f) { return queued(QStringLiteral("image"), 1, f); };
        const auto file = [](const QJsonObject &f) { return queued(QStringLiteral("imagefile"), 1, f); };
        // The generation reply succeeds but names another address. In this row and the next two
        // the address is refused by itself, before anything is requested from it.
        QTest::newRow("file address") << QJsonArray {image(fault({{"imageURL", "file:///etc/hostname"}}))}
                                      << "The image address was refused: only https addresses are fetched." << false;
        QTest::newRow("data address") << QJsonArray {image(fault({{"imageURL", "data:image/png;base64,AAAA"}}))}
                                      << "The image address was refused: only https addresses are fetched." << false;
        QTest::newRow("http elsewhere") << QJsonArray {image(fault({{"imageURL", "http://example.com/a.png"}}))}
                                        << "The image address was refused: plain http is allowed only on this "
                                           "computer."
                                        << false;
        QTest::newRow("404") << QJsonArray {file(fault({{"status", 404}}))} << "The image download failed: HTTP 404."
                             << true;
        // The status is fine here, so it is the content type that leads to the refusal; the
        // message repeats the type as the server sent it.
        QTest::newRow("html page") << QJsonArray {file(fault({{"status", 200}, {"body", "<html>hi</html>"}}))}
                                   << "The image download is not an image (text/html; charset=utf-8)." << true;
        // 60 MiB is 62,914,560 bytes, above the limit of 52,428,800, and still fits the int in the
        // JSON value.
        QTest::newRow("60 MiB") << QJsonArray {file(fault({{"bytes", 60 * 1024 * 1024}}))}
                                << "The image is larger than 50 MiB." << true;
    }
    void downloadRefusals()
    {
        QFETCH(QJsonArray, faults);
        QFETCH(QString, error);
        QFETCH(bool, fetched);
        QVERIFY(pushAll(faults));
        runToEnd();
        QCOMPARE(m_vm->generationErrorText(), error);
        // One post only: a refused or failed download ends the run without asking for another
        // picture.
        QCOMPARE(opened(QStringLiteral("image")).size(), 1);
        QCOMPARE(storedImageSessions(), 0);
        QCOMPARE(m_vm->prompt(), Prompt);
        const auto picture = [](const QJsonObject &a) {
            return a.value(QStringLiteral("path")).toString() == QStringLiteral("/standin/image.png");
        };
        // The picture request may be recorded later than the run ends, for instance when a large
        // download is broken off, so it is waited for. Its absence is checked once, right after
        // the run.
        if (fetched)
            QTRY_VERIFY_WITH_TIMEOUT(received(picture), Deadline);
        else
            QVERIFY(!received(picture));
    }

    void titleReplies_data()
    {
        QTest::addColumn<QJsonObject>("titleFault");
        QTest::addColumn<QString>("firstTitle");
        QTest::addColumn<bool>("consoleLine");
        // Line breaks are removed without putting a space in their place and the ends are trimmed,
        // which is why the words run together as "SunsetOver Sea".
        QTest::newRow("lines joined") << fault({{"answer", "  Sunset\nOver Sea \n"}}) << "SunsetOver Sea" << false;
        // Nothing is left after trimming, so the default title is used. That is not treated as an
        // error and prints no console line.
        QTest::newRow("blank") << fault({{"answer", " \n  \n"}}) << "New Chat" << false;
        QTest::newRow("server error page")
            << fault({{"status", 500}, {"body", "<html>Internal</html>"}}) << "New Chat" << true;
    }
    void titleReplies()
    {
        QFETCH(QJsonObject, titleFault);
        QFETCH(QString, firstTitle);
        QFETCH(bool, consoleLine);
        QVERIFY(m_standIn->pushFault(titleFault, QStringLiteral("title")));
        runToEnd();
        // The session is stored in every row: a title that cannot be had falls back to the default
        // and does not fail the run.
        QVERIFY(m_vm->lastGeneratedSession());
        QCOMPARE(m_vm->lastGeneratedSession()->firstTitleText(), firstTitle);
        // Compares in both directions, so the line must also be absent in the rows that do not
        // expect it.
        QCOMPARE(ConsoleCapture::hasLineStartingWith(QStringLiteral("Title Generation Error: ")), consoleLine);
    }

    // A blank prompt is refused without a request.
    void blankPrompt()
    {
        // Spaces, a tab and a newline make the text non-empty, so the refusal has to look at the
        // trimmed prompt. It happens within handleGeneration, which is why nothing is waited for.
        m_vm->setPrompt(QStringLiteral(" \t\n "));
        m_vm->handleGeneration();
        QVERIFY(!m_vm->isGenerating());
        QVERIFY(!m_vm->pendingResult());
        QCOMPARE(m_vm->generationErrorText(), AIImagenerationViewModel::PromptRequired);
        QVERIFY(!received([](const QJsonObject &a) {
            return a.value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/api/"));
        }));
    }

    // Cancelling during a pause sends nothing more and stores nothing; the
    // cancelled run changes no field afterwards.
    void cancelDuringPause()
    {
        // Two faults for two runs: the first meets the run that is cancelled, the second meets the
        // first attempt of the next run and makes it pause as well.
        QVERIFY(m_standIn->pushFault(fault({{"status", 503}}), QStringLiteral("image"), 2));
        m_vm->setSelectedStyleIndex(4);
        m_vm->setPrompt(Prompt);
        m_vm->handleGeneration();
        // The first attempt failed: the run is pausing.
        QTRY_VERIFY_WITH_TIMEOUT(
            received([](const QJsonObject &a) { return a.value(QStringLiteral("status")).toInt() == 503; }), Deadline);
        m_vm->cancelGeneration();
        // Cancelling takes effect before the call returns and is not an error. The inputs stay, as
        // they do after a failure.
        QVERIFY(!m_vm->isGenerating());
        QVERIFY(!m_vm->pendingResult());
        QVERIFY(!m_vm->hasGenerationError());
        QCOMPARE(m_vm->prompt(), Prompt);
        QCOMPARE(m_vm->selectedStyleIndex(), 4);

        // A new run that itself pauses once outlasts the old run's pause.
        QSignalSpy errors(m_vm.get(), &AIImagenerationViewModel::generationErrorChanged);
        const QString second = QStringLiteral("A red fox curled up asleep in a snowy pine forest.");
        // The old pause began before the new run's pause and is of the same length, so a timer
        // that survived the cancel would fire while this run is still going.
        runToEnd(second);
        QVERIFY(m_vm->lastGeneratedSession());
        QCOMPARE(errors.size(), 0);
        // Adds 1 for each image request whose prompt starts with the first text. Only the attempt
        // made before the cancel may count; a second one would mean the old run went on.
        int firstPrompt = 0;
        for (const QJsonObject &r : opened(QStringLiteral("image")))
            firstPrompt += r.value(QStringLiteral("request"))
                               .toObject()
                               .value(QStringLiteral("positivePrompt"))
                               .toString()
                               .startsWith(Prompt);
        QCOMPARE(firstPrompt, 1);
        QCOMPARE(storedImageSessions(), 1);
        QCOMPARE(m_vm->lastGeneratedSession()->prompt(), second);
    }

    // Cancelling while the title is asked for stores nothing and prints no
    // title line, also when the title's reply comes in afterwards.
    void cancelDuringTitle()
    {
        // Holds the title's reply back long enough for the cancel to fall between the request and
        // its answer.
        QVERIFY(m_standIn->pushFault(fault({{"headDelay", 1.0}}), QStringLiteral("title")));
        m_vm->setPrompt(Prompt);
        m_vm->handleGeneration();
        // The picture is already in the list while the title is still awaited. The cancel takes it
        // out again, as the count of 0 below shows.
        QTRY_VERIFY_WITH_TIMEOUT(m_vm->generatedImageCount() == 1, Deadline);
        QTRY_VERIFY_WITH_TIMEOUT(opened(QStringLiteral("title")).size() == 1, Deadline);
        m_vm->cancelGeneration();
        // The spies are made after the cancel, so signals sent by the cancel itself are not
        // counted and only a late reaction to the reply would be.
        QSignalSpy navigate(m_vm.get(), &AIImagenerationViewModel::shouldNavigateToOutputChanged);
        QSignalSpy session(m_vm.get(), &AIImagenerationViewModel::lastGeneratedSessionChanged);
        // The stand-in has answered the title by now.
        QTRY_VERIFY_WITH_TIMEOUT(
            received([](const QJsonObject &a) {
                return a.value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/api/gemini"));
            }),
            Deadline);
        // Gives handlers of a reply that has already arrived a chance to run before the checks for
        // silence.
        QCoreApplication::processEvents();
        QCOMPARE(navigate.size(), 0);
        QCOMPARE(session.size(), 0);
        QCOMPARE(m_vm->generatedImageCount(), 0);
        QCOMPARE(storedImageSessions(), 0);
        // No session may be left half-made in the context either, because a later save would write
        // it.
        QVERIFY(!m_store->viewContext()->hasChanges());
        QVERIFY(!ConsoleCapture::hasLineStartingWith(QStringLiteral("Title Generation Error: ")));
    }

    // A failed save is not a failed run; the next run's signal still shows.
    // The save fails because another writer holds the store the whole time.
    void failedStoreStillFinishes()
    {
        // A connection name of its own keeps this connection apart from the others in the process.
        // The inner block makes sure the database and query objects are gone before
        // removeDatabase, which requires that no one still uses the connection.
        const QString blocker = QStringLiteral("imagerun-blocker");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), blocker);
            other.setDatabaseName(m_store->storePath());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // BEGIN IMMEDIATE takes SQLite's write lock at once without writing anything, so the
            // store's save finds the database locked until the ROLLBACK.
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            runToEnd();
            QVERIFY(!m_vm->hasGenerationError());
            // Navigation is signalled although there is no session, so whoever reacts to the flag
            // must allow for a null lastGeneratedSession. The session that could not be saved is
            // also dropped from the context.
            QVERIFY(!m_vm->lastGeneratedSession());
            QVERIFY(m_vm->shouldNavigateToOutput());
            QVERIFY(ConsoleCapture::hasLineStartingWith(QStringLiteral("Failed to save Core Data: ")));
            QVERIFY(!m_store->viewContext()->hasChanges());
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            lock.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(blocker);
        QCOMPARE(storedImageSessions(), 0);

        QSignalSpy navigate(m_vm.get(), &AIImagenerationViewModel::shouldNavigateToOutputChanged);
        m_vm->setPrompt(Prompt);
        m_vm->handleGeneration();
        QVERIFY(!m_vm->shouldNavigateToOutput()); // lowered at the start
        QTRY_VERIFY_WITH_TIMEOUT(!m_vm->isGenerating(), Deadline);
        QVERIFY(m_vm->lastGeneratedSession());
        QVERIFY(m_vm->shouldNavigateToOutput());
        // The flag was still up from the first run, so raising it again would change nothing. It
        // is lowered at the start and raised at the end, which gives two signals.
        QCOMPARE(navigate.size(), 2);
        QCOMPARE(storedImageSessions(), 1);
    }

    void applyAspectRatio_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("preset");
        QTest::newRow("exact square") << QSize(1024, 1024) << 0 << "Square";
        // The start index is not Stories' own index 0, so the expected name can only come from a
        // change of selection.
        QTest::newRow("exact stories") << QSize(768, 1024) << 1 << "Stories";
        QTest::newRow("2048 square by ratio") << QSize(2048, 2048) << 0 << "Square";
        QTest::newRow("full hd: cinema") << QSize(1920, 1080) << 0 << "Cinema";
        // 1000 / 600 is about 1.67 and matches no preset exactly, so the nearest ratio decides.
        // Likewise 500 / 1000 = 0.5 in the next row goes to Stories, whose ratio is 0.75.
        QTest::newRow("1000x600: cinema is nearest") << QSize(1000, 600) << 0 << "Cinema";
        QTest::newRow("tall: stories") << QSize(500, 1000) << 2 << "Stories";
        // A width of zero gives no usable ratio, so the selection stays at index 2, which is
        // Portrait.
        QTest::newRow("zero keeps") << QSize(0, 10) << 2 << "Portrait";
    }
    void applyAspectRatio()
    {
        QFETCH(QSize, size);
        QFETCH(int, start);
        QFETCH(QString, preset);
        m_vm->setSelectedAspectRatioIndex(start);
        m_vm->applyAspectRatio(size);
        QCOMPARE(m_vm->selectedAspectRatio()->name, preset);
    }

    // Styles by exact name; Recreate refills prompt, style and preset.
    void applyStyleAndRecreate()
    {
        m_vm->setSelectedStyleIndex(2);
        const QString chosen = m_vm->selectedStyleName();
        // The lower-case name matches no style, and an unknown name leaves the selection alone
        // instead of falling back to index 0.
        m_vm->applyStyle(chosen.toLower());
        QCOMPARE(m_vm->selectedStyleIndex(), 2);
        m_vm->applyStyle(QStringLiteral("None"));
        QCOMPARE(m_vm->selectedStyleIndex(), 0);

        m_vm->setSelectedStyleIndex(5);
        m_vm->setSelectedAspectRatioIndex(4); // Cinema
        // Read before the run, because a successful run sets the selection back to 0. The check
        // after the run confirms that, so the values found later must come from recreate().
        const QString style = m_vm->selectedStyleName();
        runToEnd();
        ChatSession *session = m_vm->lastGeneratedSession();
        QVERIFY(session);
        QCOMPARE(m_vm->selectedStyleIndex(), 0);
        m_vm->recreate(session);
        QVERIFY(!m_vm->shouldNavigateToOutput());
        QVERIFY(!m_vm->lastGeneratedSession());
        QCOMPARE(m_vm->prompt(), Prompt);
        QCOMPARE(m_vm->selectedStyleName(), style);
        QCOMPARE(m_vm->selectedAspectRatio()->name, QStringLiteral("Cinema"));
    }
};

// Q_OBJECT is used inside a source file, so the generated moc code is included after the class,
// where its full definition is visible.
PLOQ_TEST_MAIN(TestImageRun)
#include "tst_imagerun.moc"
