// The home screen's checks after the first remote load, end to end: a live
// stream from a loopback server through the client and the store to the
// update request and the promotional alert.
#include "common/settings.h"
#include "eventstreamserver.h"
#include "remote/config/remoteconfigstore.h"
#include "remote/launch/homeremoteobserver.h"
#include "remote/promo/promotionalalertpresenter.h"
#include "remote/stream/realtimedatabaseclient.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ploq::remote;

// Runs a store, its streaming client and the home observer together against a loopback event
// stream, and checks what the observer does once the first data arrives. The test opens the
// stream, sends a root "put" event and waits for checksDone, which must come at least DelayMs
// after the load. The update request and the promotional alert are then compared with the data
// row, and a second event must not run the checks again. A client without an address covers the
// case where nothing is ever loaded.
class TestHomeObserver : public QObject
{
    Q_OBJECT

private slots:
    void checksRunAfterTheFirstLoad_data();
    void checksRunAfterTheFirstLoad();
    void nothingRunsWithoutAConfiguration();
};

void TestHomeObserver::checksRunAfterTheFirstLoad_data()
{
    QTest::addColumn<QByteArray>("node");
    QTest::addColumn<bool>("updateRequested");
    QTest::addColumn<bool>("promoShown");
    QTest::newRow("newer version, pop-up on")
        << QByteArray(R"({"ForceUpdate":{"AppVersion":"2.0","ShouldShowUpdatePopup":true}})") << true << false;
    QTest::newRow("same version") << QByteArray(R"({"ForceUpdate":{"AppVersion":"1.0","ShouldShowUpdatePopup":true}})")
                                  << false << false;
    // Version 9 is newer than the running 1.0, so the switch alone holds the request back here.
    QTest::newRow("pop-up off") << QByteArray(R"({"ForceUpdate":{"AppVersion":"9","ShouldShowUpdatePopup":false}})")
                                << false << false;
    // "2" has no minor part and still counts as newer than "1.0". The two raw strings join into
    // one JSON object.
    QTest::newRow("update and promotion")
        << QByteArray(R"({"ForceUpdate":{"AppVersion":"2","ShouldShowUpdatePopup":true},)"
                      R"("PromotionalPopup":{"ShouldShowPopup":true,"PopupVersion":2,"Title":"Hi"}})")
        << true << true;
}

void TestHomeObserver::checksRunAfterTheFirstLoad()
{
    QFETCH(QByteArray, node);
    QFETCH(bool, updateRequested);
    QFETCH(bool, promoShown);
    EventStreamServer server;
    QNetworkAccessManager network;
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("Ploq.ini")));
    RealtimeDatabaseClient client(&network, QUrl(server.url(QString())));
    PromotionalAlertPresenter presenter {nullptr};
    RemoteConfigStore::Services s;
    s.client = &client;
    s.settings = &settings;
    s.promotionalAlert = &presenter;
    RemoteConfigStore store(s);
    // Set before the stream opens, as it is the version each row's AppVersion is compared with.
    store.setRunningVersion(QStringLiteral("1.0"));
    HomeRemoteObserver observer(&store);
    QSignalSpy done(&observer, &HomeRemoteObserver::checksDone);
    store.configure();
    observer.start();
    observer.start(); // once only
    // The event is sent only once the stream is open, so that there is a reader for it.
    QTRY_COMPARE_WITH_TIMEOUT(server.openStreams(), 1, 10000);

    QElapsedTimer sinceLoad;
    // The clock starts at the store's own signal, so connection time is not counted towards the
    // delay.
    connect(&store, &RemoteConfigStore::realtimeDataLoaded, this, [&] { sinceLoad.start(); });
    // The path "/" puts the row's node at the root, so both of its sections arrive in a single
    // event.
    server.send(EventStreamServer::event("put", R"({"path":"/","data":)" + node + "}"));
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
    QVERIFY(sinceLoad.elapsed() >= HomeRemoteObserver::DelayMs);
    QCOMPARE(observer.updatePopupRequested(), updateRequested);
    // The alert is shown from the event loop and may come after checksDone, so its state is waited
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(presenter.isShown(), promoShown, 10000);

    // Later values run nothing again.
    server.send(EventStreamServer::event("put", R"({"path":"/","data":)" + node + "}"));
    QTRY_COMPARE_WITH_TIMEOUT(store.promotion().dict.isEmpty(), !promoShown, 10000);
    QCOMPARE(done.size(), 1);
}

void TestHomeObserver::nothingRunsWithoutAConfiguration()
{
    QNetworkAccessManager network;
    // An empty address is what "no configuration" means here: no stream can open, so the first
    // load that the observer waits for never comes.
    RealtimeDatabaseClient none(&network, QUrl());
    RemoteConfigStore::Services s;
    s.client = &none;
    RemoteConfigStore store(s);
    HomeRemoteObserver observer(&store);
    QSignalSpy done(&observer, &HomeRemoteObserver::checksDone);
    store.configure();
    observer.start();
    QCoreApplication::processEvents();
    QCOMPARE(done.size(), 0);
    QVERIFY(!observer.updatePopupRequested());
}

PLOQ_TEST_MAIN(TestHomeObserver)
#include "tst_homeobserver.moc"
