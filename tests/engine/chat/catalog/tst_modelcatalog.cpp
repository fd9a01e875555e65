/*
 * These tests run RemoteModelCatalog against a local StandIn server and check the list it ends up
 * with, the signals it emits and the number of requests it makes. A test picks the variant the
 * server will answer with, builds a fresh catalogue, starts a fetch and spins the event loop until
 * loading ends. The server, settings and HTTP client are shared by the whole class, so the server
 * is reset before each test. The last test needs no server and checks the capability table by
 * model id.
 */
#include "common/httpclient.h"
#include "common/settings.h"
#include "consolecapture.h"
#include "engine/chat/modelcapabilities.h"
#include "engine/chat/remotemodelcatalog.h"
#include "standin.h"
#include "testmain.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
const QString ModelsPath = QStringLiteral("/storage/Jsons/ChatModels.json");
}

class TestModelCatalog : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandIn> m_standIn;
    // Declared before m_settings, so the directory is removed after the Settings object whose file
    // lives in it has been destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
    HttpClient m_http;

    // The catalogue gets raw pointers to m_http and m_settings, which outlive it because each test
    // holds its catalogue in a local variable. Building it sends no request, so the variant is in
    // place before the first loadIfNeeded().
    std::unique_ptr<RemoteModelCatalog> makeCatalog(const QString &variant)
    {
        m_standIn->setOptions({{"modelsVariant", variant}});
        return std::make_unique<RemoteModelCatalog>(&m_http, m_settings.get());
    }

    // True means that no fetch is running, not that one succeeded. It returns at once when nothing
    // was started, so callers must check models() or the console output afterwards.
    static bool waitLoaded(RemoteModelCatalog &catalog)
    {
        return QTest::qWaitFor([&] { return !catalog.isLoading(); }, 25000);
    }

    // Counts the access log entries whose path equals ModelsPath, adding each comparison as 0 or
    // 1.
    int modelListRequests() const
    {
        int n = 0;
        for (const QJsonObject &entry : m_standIn->access())
            n += entry.value("path").toString() == ModelsPath;
        return n;
    }

private slots:
    void initTestCase()
    {
        m_standIn = std::make_unique<StandIn>();
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
        m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("settings.ini")));
        m_standIn->applyTo(*m_settings);
    }

    // The request counts in the tests are absolute, so they hold only if the log starts empty for
    // each of them.
    void init() { QVERIFY(m_standIn->reset()); }

    void loadsTheList()
    {
        auto catalog = makeCatalog(QStringLiteral("valid"));
        QCOMPARE(catalog->modelsURL().path(), ModelsPath);
        // The spy is attached before the fetch starts, so its count covers the whole load.
        QSignalSpy changed(catalog.get(), &RemoteModelCatalog::modelsChanged);
        catalog->loadIfNeeded();
        catalog->loadIfNeeded(); // ignored while the first fetch runs
        QVERIFY(waitLoaded(*catalog));

        QCOMPARE(changed.size(), 1);
        QCOMPARE(catalog->models().size(), 3);
        const RemoteModelItem pro = catalog->models().at(1);
        QCOMPARE(pro.displayName, QStringLiteral("Gemini 2.5 Pro"));
        QCOMPARE(pro.subTitle, QStringLiteral("Deeper reasoning for hard problems"));
        QCOMPARE(pro.modelId, QStringLiteral("gemini-2.5-pro"));
        QVERIFY(pro.isNew);
        QCOMPARE(catalog->defaultModel()->modelId, QStringLiteral("gemini-2.5-flash"));
        QCOMPARE(catalog->modelsForQml().size(), 3);
        QCOMPARE(modelListRequests(), 1);

        // Once loaded the list stays; no further fetch.
        catalog->loadIfNeeded();
        // Gives a wrongly started request time to reach the server and its log; without the wait
        // the count below could pass too early.
        QTest::qWait(50);
        QCOMPARE(modelListRequests(), 1);

        // No local cache may answer for the server.
        QJsonObject request;
        for (const QJsonObject &entry : m_standIn->access()) {
            if (entry.value("path").toString() == ModelsPath)
                request = entry;
        }
        QCOMPARE(request.value("headers").toObject().value("cache-control").toString(), QStringLiteral("no-cache"));
    }

    void modelIdForDisplayName()
    {
        auto catalog = makeCatalog(QStringLiteral("valid"));
        // Before a load there is no default model to fall back on, so even a name from the list
        // gives an empty id.
        QCOMPARE(catalog->modelId(QStringLiteral("Gemini 2.5 Pro")), QString()); // empty list
        catalog->loadIfNeeded();
        QVERIFY(waitLoaded(*catalog));
        QCOMPARE(catalog->modelId(QStringLiteral("Gemini 2.5 Pro")), QStringLiteral("gemini-2.5-pro"));
        // The match is case-sensitive. A name that is not found, like the empty name below, gives
        // the default model's id.
        QCOMPARE(catalog->modelId(QStringLiteral("gemini 2.5 pro")), QStringLiteral("gemini-2.5-flash"));
        QCOMPARE(catalog->modelId(QString()), QStringLiteral("gemini-2.5-flash"));
    }

    void optionalFieldsDefault()
    {
        auto catalog = makeCatalog(QStringLiteral("missing-optional"));
        catalog->loadIfNeeded();
        QVERIFY(waitLoaded(*catalog));
        QCOMPARE(catalog->models().size(), 3);
        // All three entries are still accepted: a missing subtitle reads as an empty string and a
        // missing new flag as false.
        for (const RemoteModelItem &item : catalog->models()) {
            QCOMPARE(item.subTitle, QString());
            QCOMPARE(item.isNew, false);
        }
    }

    // Lists that must not be taken: the catalogue stays empty and a later call fetches again.
    void unusableListsLeaveTheCatalogueEmpty_data()
    {
        // An empty consolePrefix means that the console must stay silent. An empty list decodes
        // without error, so that row expects no message although the catalogue treats the list as
        // not loaded.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("consolePrefix");
        QTest::newRow("entry without modelId") << "missing-modelId"
                                               << "Failed to decode remote models: ";
        QTest::newRow("truncated JSON") << "malformed"
                                        << "Failed to decode remote models: ";
        QTest::newRow("HTML 404 page") << "html404"
                                       << "Failed to decode remote models: ";
        QTest::newRow("empty list") << "empty" << QString();
    }

    void unusableListsLeaveTheCatalogueEmpty()
    {
        QFETCH(QString, variant);
        QFETCH(QString, consolePrefix);
        ConsoleCapture console;
        auto catalog = makeCatalog(variant);
        QSignalSpy changed(catalog.get(), &RemoteModelCatalog::modelsChanged);
        catalog->loadIfNeeded();
        QVERIFY(waitLoaded(*catalog));
        QVERIFY(catalog->models().isEmpty());
        QCOMPARE(changed.size(), 0);
        if (consolePrefix.isEmpty())
            QVERIFY(console.lines().isEmpty());
        else
            QVERIFY2(console.hasLineStartingWith(consolePrefix), qPrintable(console.lines().join('\n')));
        QVERIFY(!catalog->defaultModel());
        // With no models, modelId() returns an empty id, and the capabilities for that equal a
        // default-constructed set.
        QCOMPARE(ModelCapabilities::forModelId(catalog->modelId(QString())), ModelCapabilities {});

        catalog->loadIfNeeded();
        QVERIFY(waitLoaded(*catalog));
        // One request from the first load and one from the second: an unusable answer must not
        // mark the list as loaded.
        QCOMPARE(modelListRequests(), 2);
    }

    // A list that could not be had is fetched again when the network comes
    // back; a loaded list is never fetched again.
    void networkComingBackRefetchesAnEmptyList()
    {
        ConsoleCapture console;
        // The fault is used up by the first fetch, so the later one gets the valid list. The 500
        // answer shows up as a decoding failure because its body reaches the JSON decoder.
        QVERIFY(m_standIn->pushFault({{"status", 500}, {"body", "boom"}}, QStringLiteral("models")));
        auto catalog = makeCatalog(QStringLiteral("valid"));
        catalog->loadIfNeeded();
        QVERIFY(waitLoaded(*catalog));
        QVERIFY(catalog->models().isEmpty());
        QVERIFY(console.hasLineStartingWith(QStringLiteral("Failed to decode remote models: ")));

        // Neither of these states may start a fetch, even though the list is empty, so the count
        // stays at 1.
        catalog->onReachabilityChanged(QNetworkInformation::Reachability::Disconnected);
        catalog->onReachabilityChanged(QNetworkInformation::Reachability::Local);
        QVERIFY(!catalog->isLoading());
        QCOMPARE(modelListRequests(), 1);

        catalog->onReachabilityChanged(QNetworkInformation::Reachability::Online);
        // The fetch starts inside the call itself, so isLoading() is already true before the event
        // loop runs.
        QVERIFY(catalog->isLoading());
        QVERIFY(waitLoaded(*catalog));
        QCOMPARE(catalog->models().size(), 3);

        catalog->onReachabilityChanged(QNetworkInformation::Reachability::Online);
        QVERIFY(!catalog->isLoading());
        QCOMPARE(modelListRequests(), 2);
    }

    // whenLoaded runs at once with a list, else after the fetch it starts.
    void whenLoadedWaitsForAFetch()
    {
        QVERIFY(m_standIn->pushFault({{"headDelay", 0.2}}, QStringLiteral("models")));
        auto catalog = makeCatalog(QStringLiteral("valid"));
        QStringList seen;
        // The callback records the list size, so "3" proves that it ran after the models were
        // stored and not merely after the request ended.
        catalog->whenLoaded(catalog.get(), [&] { seen << QString::number(catalog->models().size()); });
        QVERIFY(seen.isEmpty());
        QVERIFY(catalog->isLoading());
        QTRY_COMPARE(seen, QStringList {"3"});
        catalog->whenLoaded(catalog.get(), [&] { seen << QStringLiteral("at once"); });
        // Compared without running the event loop, so the second callback must have run before
        // whenLoaded() returned.
        QCOMPARE(seen, (QStringList {"3", "at once"}));
        QCOMPARE(modelListRequests(), 1);
    }

    void unreachableHostIsAFetchFailure()
    {
        ConsoleCapture console;
        // Listening without naming a port lets the system choose a free one. Closing the server
        // then leaves a port that refuses connections.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close(); // nothing listens there now
        // A separate settings file keeps the dead address out of m_settings, which the other tests
        // share.
        Settings settings(m_dir.filePath(QStringLiteral("unreachable.ini")));
        settings.setValue(Settings::StorageHost, QStringLiteral("http://127.0.0.1:%1").arg(port));
        RemoteModelCatalog catalog(&m_http, &settings);
        catalog.loadIfNeeded();
        QVERIFY(waitLoaded(catalog));
        QVERIFY(catalog.models().isEmpty());
        // A failed connection is reported as a fetch failure, unlike the 404 and 500 answers
        // above, which count as decoding failures.
        QVERIFY2(console.hasLineStartingWith(QStringLiteral("Failed to fetch remote models: ")),
                 qPrintable(console.lines().join('\n')));
    }

    void capabilityTable_data()
    {
        QTest::addColumn<QString>("modelId");
        QTest::addColumn<bool>("webSearch");
        // Web search is off for exactly two ids here. This one begins with "gemini-2.5-flash" yet
        // has it on, so a plain prefix match would give the wrong result.
        QTest::newRow("2.5 flash lite") << "gemini-2.5-flash-lite" << true;
        QTest::newRow("2.5 flash") << "gemini-2.5-flash" << false;
        QTest::newRow("2.5 pro") << "gemini-2.5-pro" << false;
        QTest::newRow("3.1 pro preview") << "gemini-3.1-pro-preview" << true;
        QTest::newRow("3.6 flash") << "gemini-3.6-flash" << true;
        QTest::newRow("unknown") << "something-else" << true;
        // An empty id is what an empty catalogue hands over, and it gets the same capabilities as
        // an unknown model.
        QTest::newRow("empty id") << "" << true;
    }

    void capabilityTable()
    {
        QFETCH(QString, modelId);
        QFETCH(bool, webSearch);
        const ModelCapabilities caps = ModelCapabilities::forModelId(modelId);
        QCOMPARE(caps.webSearch, webSearch);
        QVERIFY(caps.image);
        QVERIFY(caps.pdf);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it.
PLOQ_TEST_MAIN(TestModelCatalog)
#include "tst_modelcatalog.moc"
