// The realtime database client: the event-stream parser and the JSON tree on
// their own, then the whole client against a loopback server that writes
// events when the test asks.
#include "eventstreamserver.h"
#include "remote/stream/eventstreamparser.h"
#include "remote/stream/jsontree.h"
#include "remote/stream/realtimedatabaseclient.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace ploq::remote;

namespace {

// A QJsonDocument holds only an array or an object at its root, so the value travels inside a
// one-item list and the outer brackets are cut off again: 5 becomes [5], then 5. This lets bare
// numbers and null be compared as text.
QByteArray compact(const QJsonValue &value)
{
    const QByteArray list = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

// The reverse of compact(), with the same one-item list so that a bare 3 or null parses too.
// Malformed text gives an empty document, and at(0) on its empty array returns an undefined value.
QJsonValue parse(const QByteArray &json)
{
    return QJsonDocument::fromJson("[" + json + "]").array().at(0);
}

// Both arguments are pasted in as they are, so data must already be JSON text and path must need
// no escaping. putAt("/", "1") gives the data line {"path":"/","data":1}.
QByteArray putAt(const QByteArray &path, const QByteArray &data)
{
    return EventStreamServer::event("put", R"({"path":")" + path + R"(","data":)" + data + "}");
}

// Same envelope as putAt(); only the event name tells the client to merge instead of replace.
QByteArray patchAt(const QByteArray &path, const QByteArray &data)
{
    return EventStreamServer::event("patch", R"({"path":")" + path + R"(","data":)" + data + "}");
}

// Quick reconnects so the tests do not wait whole seconds.
StreamOptions fastOptions()
{
    StreamOptions o;
    o.firstRetryMs = 50;
    o.maxRetryMs = 200;
    return o;
}

// A client observing one stream, with every value it was handed.
struct Watcher
{
    // Declared before the client so that it is destroyed after it, since the client is given its
    // address.
    QNetworkAccessManager network;
    std::unique_ptr<RealtimeDatabaseClient> client;
    quint64 handle = 0;
    QList<QByteArray> values;
    QStringList failures;

    // The callbacks capture this. That holds because the QNetworkAccessManager member makes a
    // Watcher impossible to copy or move.
    explicit Watcher(const QString &database, const StreamOptions &options = fastOptions())
    {
        client = std::make_unique<RealtimeDatabaseClient>(&network, QUrl(database));
        // The options go in before observeValue() starts the stream, so its first retry already
        // uses the short pauses.
        client->setStreamOptions(options);
        // Connected ahead of observeValue(), so a failure raised while the stream is starting is
        // recorded as well.
        QObject::connect(client.get(), &RealtimeDatabaseClient::failed,
                         [this](const QString &message) { failures << message; });
        handle = client->observeValue(QStringLiteral("Configurations"),
                                      [this](const QJsonValue &value) { values << compact(value); });
    }
};

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test
// itself: it fills the table whose rows the slot of the same name then runs through, one call per
// row. Each test builds its own server and client, so no state passes between them.
class TestEventStream : public QObject
{
    Q_OBJECT

private slots:
    void parserSplitsEvents_data();
    void parserSplitsEvents();
    void treeAppliesChanges_data();
    void treeAppliesChanges();
    void clientDeliversValues_data();
    void clientDeliversValues();
    void removedObserverDisconnects();
    void droppedConnectionReconnectsAndReplaces();
    void authRevokedReconnects();
    void cancelEndsTheStream();
    void followsRedirectToAnotherPort();
    void stopsAfterTooManyRedirects();
    void refusesPlainHttpToOtherHosts_data();
    void refusesPlainHttpToOtherHosts();
    void reconnectPauseDoublesUpToItsLimit();
    void emptyDatabaseFetchesNothing();
};

// Every way of splitting the same bytes gives the same events.
void TestEventStream::parserSplitsEvents_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("chunkSize"); // 0: all at once
    QTest::addColumn<QStringList>("events"); // "type|data"

    // Each event ends with an empty line, so both are complete and the expected list holds two
    // entries however the bytes are cut.
    const QByteArray two = "event: put\ndata: {\"a\":1}\n\nevent: patch\ndata: {\"b\":2}\n\n";
    const QStringList twoEvents {"put|{\"a\":1}", "patch|{\"b\":2}"};
    QTest::newRow("LF, whole") << two << 0 << twoEvents;
    QTest::newRow("LF, byte by byte") << two << 1 << twoEvents;
    QTest::newRow("LF, three bytes") << two << 3 << twoEvents;
    QByteArray crlf = two;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CRLF, whole") << crlf << 0 << twoEvents;
    // The CR arrives at the end of one read and its LF alone in the next, and the pair must count
    // as one line end. Taken as two, the LF after "event: put" would be an empty line that ends
    // the event before its data arrives.
    QTest::newRow("CRLF, byte by byte (CR and LF in separate reads)") << crlf << 1 << twoEvents;
    QByteArray cr = two;
    cr.replace("\n", "\r");
    // The stream ends on a CR with nothing after it, so the last event must be handed over at once
    // and not held back to see whether an LF follows.
    QTest::newRow("lone CR") << cr << 1 << twoEvents;
    // The space after the colon is optional: "data:three" gives "three" just as "data: two" gives
    // "two".
    QTest::newRow("several data lines join with LF")
        << QByteArray("event: put\ndata: one\ndata: two\ndata:three\n\n") << 2 << QStringList {"put|one\ntwo\nthree"};
    // A line that starts with a colon is a comment. The id and retry fields are passed over like
    // the unknown foo, without disturbing the event around them.
    QTest::newRow("comments and unknown fields are skipped")
        << QByteArray(": hello\nid: 7\nretry: 10\nevent: put\nfoo: bar\ndata: x\n\n") << 0 << QStringList {"put|x"};
    QTest::newRow("no event name is a message") << QByteArray("data: x\n\n") << 0 << QStringList {"message|x"};
    // The text null counts as data, so keep-alive comes through while the bare put does not.
    QTest::newRow("an event without data is dropped")
        << QByteArray("event: put\n\nevent: keep-alive\ndata: null\n\n") << 0 << QStringList {"keep-alive|null"};
    // The single LF ends the data line, but the empty line that would finish the event never
    // comes, so nothing may be reported.
    QTest::newRow("an unfinished event waits") << QByteArray("event: put\ndata: x\n") << 1 << QStringList {};
    // Fed one byte at a time, the two bytes of é (c3 a9) land in separate reads. Decoding each
    // read on its own would spoil the character, so the bytes must be joined first.
    QTest::newRow("UTF-8 split inside a character")
        << QByteArray("event: put\ndata: \"caf\xc3\xa9 \xe2\x9d\xa4\xef\xb8\x8f\"\n\n") << 1
        << QStringList {QStringLiteral("put|\"caf\u00e9 \u2764\ufe0f\"")};
}

void TestEventStream::parserSplitsEvents()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, chunkSize);
    QFETCH(QStringList, events);
    QStringList seen;
    // The callback writes to seen by reference, so seen is declared first and outlives the parser.
    EventStreamParser parser([&seen](const StreamEvent &e) {
        seen << QString::fromUtf8(e.type) + u'|' + QString::fromUtf8(e.data);
    });
    // Zero needs its own branch, because a loop that advances by 0 would never end.
    if (chunkSize == 0) {
        parser.feed(stream);
    } else {
        // mid() stops at the end of the data, so the last chunk may be shorter: 10 bytes in chunks
        // of 3 are fed as 3, 3, 3 and 1.
        for (qsizetype i = 0; i < stream.size(); i += chunkSize)
            parser.feed(stream.mid(i, chunkSize));
    }
    // Compared with no wait, so feed() has to run the callback before it returns.
    QCOMPARE(seen, events);
}

void TestEventStream::treeAppliesChanges_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");

    // QJsonObject writes its keys in sorted order, so the expected texts below have AppId before
    // AppVersion although this one has them the other way round. New expected texts must be sorted
    // too, because the comparison is on bytes.
    const QByteArray config = R"({"ForceUpdate":{"AppVersion":"1.0","AppId":"1"},"General":{"x":1}})";
    QTest::newRow("put at root replaces everything") << config << "put" << "/" << QByteArray(R"({"a":1})")
                                                     << QByteArray(R"({"a":1})");
    QTest::newRow("put null at root deletes everything") << config << "put" << "/" << QByteArray("null")
                                                         << QByteArray("null");
    QTest::newRow("put a list at root") << QByteArray("null") << "put" << "/" << QByteArray("[1,2]")
                                        << QByteArray("[1,2]");
    // A put does not merge: AppId is missing from the new ForceUpdate and so disappears, while the
    // sibling General stays.
    QTest::newRow("put below replaces that child only")
        << config << "put" << "/ForceUpdate" << QByteArray(R"({"AppVersion":"2.0"})")
        << QByteArray(R"({"ForceUpdate":{"AppVersion":"2.0"},"General":{"x":1}})");
    QTest::newRow("put null below deletes the child")
        << config << "put" << "/General" << QByteArray("null") << QByteArray(R"({"ForceUpdate":{"AppId":"1","AppVersion":"1.0"}})");
    // The root starts as null, so both the root object and "a" have to be created before b can be
    // set.
    QTest::newRow("put makes the nodes on the way")
        << QByteArray("null") << "put" << "/a/b" << QByteArray("3") << QByteArray(R"({"a":{"b":3}})");
    // The three outcomes of a merge in one row: AppId is not named and stays, AppVersion is
    // overwritten, and ShouldShowUpdatePopup is added.
    QTest::newRow("patch merges children")
        << config << "patch" << "/ForceUpdate" << QByteArray(R"({"AppVersion":"3.0","ShouldShowUpdatePopup":true})")
        << QByteArray(R"({"ForceUpdate":{"AppId":"1","AppVersion":"3.0","ShouldShowUpdatePopup":true},"General":{"x":1}})");
    QTest::newRow("patch null deletes that child")
        << config << "patch" << "/ForceUpdate" << QByteArray(R"({"AppId":null})")
        << QByteArray(R"({"ForceUpdate":{"AppVersion":"1.0"},"General":{"x":1}})");
    // The key is walked as a path below the patched node. "General/x" changes x from 1 to 2 inside
    // General and "General/y" adds y beside it, with no child literally named "General/x".
    QTest::newRow("patch keys may be paths")
        << config << "patch" << "/" << QByteArray(R"({"General/x":2,"General/y":3})")
        << QByteArray(R"({"ForceUpdate":{"AppId":"1","AppVersion":"1.0"},"General":{"x":2,"y":3}})");
    // To take a child by name the list turns into an object keyed by index: [1,2] becomes
    // {"0":1,"1":2}, then "2":3 is added. It stays an object, although the keys still run without
    // a gap.
    QTest::newRow("patch on a list keeps its items by index")
        << QByteArray("[1,2]") << "patch" << "/" << QByteArray(R"({"2":3})") << QByteArray(R"({"0":1,"1":2,"2":3})");
    QTest::newRow("patch that is not an object changes nothing")
        << config << "patch" << "/" << QByteArray("5") << QByteArray(R"({"ForceUpdate":{"AppId":"1","AppVersion":"1.0"},"General":{"x":1}})");
}

void TestEventStream::treeAppliesChanges()
{
    QFETCH(QByteArray, start);
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    JsonTree tree;
    // The starting value is loaded through put() at the root, so each row relies on that working
    // before its own change is applied.
    tree.put(QStringLiteral("/"), parse(start));
    if (kind == u"put")
        tree.put(path, parse(data));
    else
        tree.patch(path, parse(data));
    QCOMPARE(compact(tree.value()), expected);
}

// What the observer is handed for a sequence of stream writes.
void TestEventStream::clientDeliversValues_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<bool>("slowly");
    QTest::addColumn<QList<QByteArray>>("expected");

    // The empty General object is expected back unchanged, so an empty child must not be dropped
    // on the way to the observer.
    const QByteArray config = R"({"ForceUpdate":{"AppVersion":"1.0"},"General":{}})";
    QTest::newRow("first put gives exactly one whole value")
        << QList<QByteArray> {putAt("/", config)} << false << QList<QByteArray> {R"({"ForceUpdate":{"AppVersion":"1.0"},"General":{}})"};
    // The observer gets the whole value after each event, not the change, so the second entry
    // repeats AppVersion although the patch never mentions it.
    QTest::newRow("patch at /ForceUpdate gives the merged whole")
        << QList<QByteArray> {putAt("/", config), patchAt("/ForceUpdate", R"({"ShouldShowUpdatePopup":true})")} << false
        << QList<QByteArray> {R"({"ForceUpdate":{"AppVersion":"1.0"},"General":{}})",
                              R"({"ForceUpdate":{"AppVersion":"1.0","ShouldShowUpdatePopup":true},"General":{}})"};
    QTest::newRow("an event written one byte at a time")
        << QList<QByteArray> {putAt("/", config)} << true << QList<QByteArray> {R"({"ForceUpdate":{"AppVersion":"1.0"},"General":{}})"};
    // Two events joined into a single write, which must still give two callbacks.
    QByteArray crlf = putAt("/", R"({"a":1})") + patchAt("/", R"({"b":2})");
    crlf.replace("\n", "\r\n");
    QTest::newRow("CRLF line ends, byte by byte")
        << QList<QByteArray> {crlf} << true << QList<QByteArray> {R"({"a":1})", R"({"a":1,"b":2})"};
    QTest::newRow("keep-alive gives no callback")
        << QList<QByteArray> {EventStreamServer::event("keep-alive", "null"), putAt("/", "1"),
                              EventStreamServer::event("keep-alive", "null")}
        << false << QList<QByteArray> {"1"};
    // The line break falls between two JSON members. The LF that joins the data lines is therefore
    // plain whitespace to the JSON parser.
    QTest::newRow("data over several lines")
        << QList<QByteArray> {"event: put\ndata: {\"path\":\"/\",\ndata: \"data\":{\"a\":1}}\n\n"} << false
        << QList<QByteArray> {R"({"a":1})"};
    // Two kinds of bad event: text that is not JSON, and valid JSON with no path. Neither may
    // reach the observer or stop the put that follows.
    QTest::newRow("a malformed event is skipped")
        << QList<QByteArray> {EventStreamServer::event("put", "{not json"), EventStreamServer::event("put", R"({"data":1})"),
                              putAt("/", "2")}
        << false << QList<QByteArray> {"2"};
    // A deleted root is reported as a null value of its own, not passed over as if nothing had
    // been received.
    QTest::newRow("put null at root")
        << QList<QByteArray> {putAt("/", R"({"a":1})"), putAt("/", "null")} << false
        << QList<QByteArray> {R"({"a":1})", "null"};
}

void TestEventStream::clientDeliversValues()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(bool, slowly);
    QFETCH(QList<QByteArray>, expected);
    EventStreamServer server;
    Watcher watcher(server.url(QString()));
    // The server writes only to streams that are open at that moment and keeps nothing for later,
    // so an event sent before this wait succeeds would be lost.
    QTRY_COMPARE_WITH_TIMEOUT(server.openStreams(), 1, 10000);
    QVERIFY(server.requests().constFirst().startsWith("GET /Configurations.json "));
    // Header names are case-insensitive in HTTP, hence the lower-casing before the search.
    QVERIFY(server.requests().constFirst().toLower().contains("accept: text/event-stream"));
    for (const QByteArray &w : writes) {
        if (slowly)
            server.sendSlowly(w);
        else
            server.send(w);
    }
    // sendSlowly() returns after the first byte and the rest follows on a timer. The marker below
    // goes out directly, so sent any earlier it would land in the middle of a slow event.
    QTRY_VERIFY_WITH_TIMEOUT(server.slowSendDone(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.values.size(), expected.size(), 10000);
    // A marker event after everything proves nothing further was delivered.
    server.send(putAt("/marker", "true"));
    // The marker accounts for the one extra value. A stray delivery would push the count past this
    // or show up in the slice compared next.
    QTRY_COMPARE_WITH_TIMEOUT(watcher.values.size(), expected.size() + 1, 10000);
    QCOMPARE(watcher.values.mid(0, expected.size()), expected);
}

void TestEventStream::removedObserverDisconnects()
{
    EventStreamServer server;
    Watcher watcher(server.url(QString()));
    QTRY_COMPARE_WITH_TIMEOUT(server.openStreams(), 1, 10000);
    server.send(putAt("/", "1"));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.values.size(), 1, 10000);
    // The spy has to exist before the removal, or a quick disconnect could go unrecorded.
    QSignalSpy gone(&server, &EventStreamServer::clientGone);
    watcher.client->removeObserver(watcher.handle);
    QCOMPARE(watcher.client->observerCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, 10000);
    server.send(putAt("/", "2"));
    // Another client proves the event went out; the removed one got nothing.
    Watcher other(server.url(QString()));
    // The first stream has already closed and closed sockets are not counted, so the 1 here is the
    // new client.
    QTRY_COMPARE_WITH_TIMEOUT(server.openStreams(), 1, 10000);
    server.send(putAt("/", "3"));
    QTRY_COMPARE_WITH_TIMEOUT(other.values.size(), 1, 10000);
    QCOMPARE(watcher.values, QList<QByteArray> {"1"});
    // One request from each of the two watchers.
    QCOMPARE(server.requestCount(), 2); // and no reconnect of the removed one
}

void TestEventStream::droppedConnectionReconnectsAndReplaces()
{
    EventStreamServer server;
    Watcher watcher(server.url(QString()));
    QTRY_COMPARE_WITH_TIMEOUT(server.openStreams(), 1, 10000);
    server.send(putAt("/", R"({"old":1,"keep":1})"));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.values.size(), 1, 10000);
    server.dropAll();
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(), 2, 10000);
    // dropAll() empties the server's list, so an open stream here can only be the new connection.
    QTRY_COMPARE_WITH_TIMEOUT(server.openStreams(), 1, 10000);
    QVERIFY(!watcher.failures.isEmpty());
    server.send(putAt("/", R"({"new":2})"));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.values.size(), 2, 10000);
    // Neither "old" nor "keep" may survive: the first put after a reconnect replaces the tree from
    // before the drop.
    QCOMPARE(watcher.values.last(), QByteArray(R"({"new":2})"));
}

void TestEventStream::authRevokedReconnects()
{
    EventStreamServer server;
    Watcher watcher(server.url(QString()));
    QTRY_COMPARE_WITH_TIMEOUT(server.openStreams(), 1, 10000);
    server.send(putAt("/", "1"));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.values.size(), 1, 10000);
    // The server leaves the connection open here, so the client itself has to give it up and ask
    // again.
    server.sendEvent("auth_revoked", "\"credential is no longer valid\"");
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(server.openStreams(), 1, 10000);
    server.send(putAt("/", "2"));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.values.size(), 2, 10000);
}

void TestEventStream::cancelEndsTheStream()
{
    EventStreamServer server;
    StreamOptions options = fastOptions();
    QNetworkAccessManager network;
    // The stream is used without the client around it, because the test needs its ended signal and
    // its stopped and pending states.
    RealtimeValueStream stream(&network, QUrl(server.url()), options);
    QSignalSpy ended(&stream, &RealtimeValueStream::ended);
    QSignalSpy values(&stream, &RealtimeValueStream::valueChanged);
    stream.start();
    QTRY_COMPARE_WITH_TIMEOUT(server.openStreams(), 1, 10000);
    // All three events go out in one write, so the put after cancel can already be in the client's
    // buffer when cancel is handled. It must be thrown away, which is why one value is expected
    // below and not two.
    server.send(putAt("/", "1") + EventStreamServer::event("cancel", "\"Permission denied\"") + putAt("/", "2"));
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
    QVERIFY(ended.constFirst().constFirst().toString().contains(u"Permission denied"));
    QVERIFY(stream.isStopped());
    QCOMPARE(values.size(), 1);
    // The connection is closed and no reconnect is pending.
    QTRY_COMPARE_WITH_TIMEOUT(server.openStreams(), 0, 10000);
    QVERIFY(!stream.isReconnectPending());
    QCOMPARE(server.requestCount(), 1);
}

void TestEventStream::followsRedirectToAnotherPort()
{
    EventStreamServer target;
    EventStreamServer first;
    // Set before the Watcher exists, since the server picks its answer when the request arrives.
    // The ns query is there to show that the target address is requested in full.
    first.setRedirect(target.url(QStringLiteral("/Configurations.json?ns=other")));
    Watcher watcher(first.url(QString()));
    QTRY_COMPARE_WITH_TIMEOUT(target.openStreams(), 1, 10000);
    QVERIFY(target.requests().constFirst().startsWith("GET /Configurations.json?ns=other "));
    target.send(putAt("/", R"({"moved":true})"));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.values, QList<QByteArray> {R"({"moved":true})"}, 10000);
    // A redirect is followed directly, not treated as a failure that would send the client back to
    // the first server.
    QCOMPARE(first.requestCount(), 1);
}

void TestEventStream::stopsAfterTooManyRedirects()
{
    // A server that redirects to itself forever: six redirects in a row are
    // too many, and the client tries again later from the start.
    EventStreamServer loop;
    loop.setRedirect(loop.url());
    StreamOptions options = fastOptions();
    options.firstRetryMs = 60000; // no second round in this test
    Watcher watcher(loop.url(QString()), options);
    QTRY_VERIFY_WITH_TIMEOUT(!watcher.failures.isEmpty(), 10000);
    QVERIFY(watcher.failures.constFirst().contains(u"redirects"));
    // The first request plus each redirect followed: with the default limit of 5 that is 6
    // requests, and the sixth redirect answer is the one given up on.
    QCOMPARE(loop.requestCount(), 1 + options.maxRedirects);
}

void TestEventStream::refusesPlainHttpToOtherHosts_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://db.example.com/Configurations.json" << true;
    QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:9/Configurations.json" << true;
    QTest::newRow("http to ::1") << "http://[::1]:9/Configurations.json" << true;
    QTest::newRow("http to localhost") << "http://localhost:9/Configurations.json" << true;
    QTest::newRow("http to another host") << "http://db.example.com/Configurations.json" << false;
    QTest::newRow("http to a LAN address") << "http://192.168.1.2/Configurations.json" << false;
    // Loopback does not excuse the scheme: the host here is one that plain http may use, and it is
    // still refused.
    QTest::newRow("ftp") << "ftp://127.0.0.1/Configurations.json" << false;
    QTest::newRow("no host") << "https:///Configurations.json" << false;
}

void TestEventStream::refusesPlainHttpToOtherHosts()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    // An empty reason means the address is allowed. Allowed rows stop after this check, so no
    // connection is tried to the addresses in the table.
    QCOMPARE(RealtimeValueStream::refusalReason(QUrl(url)).isEmpty(), allowed);
    if (allowed)
        return;
    // A refused address is never connected to, and the refusal is reported.
    QNetworkAccessManager network;
    RealtimeValueStream stream(&network, QUrl(url), fastOptions());
    QSignalSpy ended(&stream, &RealtimeValueStream::ended);
    QSignalSpy failed(&stream, &RealtimeValueStream::failed);
    stream.start();
    // Checked straight after start() with no wait, so the refusal has to be reported before
    // start() returns.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(failed.size(), 1);
    QVERIFY(stream.isStopped());
    QVERIFY(stream.findChildren<QNetworkReply *>().isEmpty());
}

void TestEventStream::reconnectPauseDoublesUpToItsLimit()
{
    // Nothing listens on the port: every attempt fails at once.
    quint16 closedPort = 0;
    {
        // Listening on port 0 makes the system choose a free port. The probe closes at the end of
        // this block, which leaves a port number that refuses connections.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    StreamOptions options;
    options.firstRetryMs = 10;
    options.maxRetryMs = 80;
    QNetworkAccessManager network;
    RealtimeValueStream stream(&network, QUrl(QStringLiteral("http://127.0.0.1:%1/x.json").arg(closedPort)), options);
    QList<int> pauses;
    // Each failure samples the pause about to be used, so the list records the schedule itself and
    // does not depend on measured time.
    connect(&stream, &RealtimeValueStream::failed, this, [&] { pauses << stream.nextRetryMs(); });
    stream.start();
    // The sixth failure comes after pauses of 10 + 20 + 40 + 80 + 80 = 230 ms, far inside the
    // limit.
    QTRY_VERIFY_WITH_TIMEOUT(pauses.size() >= 6, 10000);
    stream.stop();
    // Read before each reconnect is scheduled: 10, 20, 40, 80, 80, ...
    QCOMPARE(pauses.mid(0, 6), (QList<int> {10, 20, 40, 80, 80, 80}));

    // The defaults the app runs with.
    const StreamOptions defaults;
    // Pinned here because the other tests that open connections override the pauses, so a changed
    // default would otherwise go unnoticed.
    QCOMPARE(defaults.firstRetryMs, 1000);
    QCOMPARE(defaults.maxRetryMs, 60000);
    QCOMPARE(defaults.maxRedirects, 5);
}

void TestEventStream::emptyDatabaseFetchesNothing()
{
    QNetworkAccessManager network;
    RealtimeDatabaseClient client(&network, QUrl());
    QVERIFY(!client.isConfigured());
    // Handle 0 means that nothing is being observed, the same value a Watcher starts with.
    QCOMPARE(client.observeValue(QStringLiteral("Configurations"), [](const QJsonValue &) {}), quint64(0));
    QVERIFY(client.findChildren<QNetworkReply *>().isEmpty());

    RealtimeDatabaseClient named(&network, QUrl(QStringLiteral("https://db.example.com/")));
    QCOMPARE(named.nodeUrl(QStringLiteral("Configurations")).toString(),
             QStringLiteral("https://db.example.com/Configurations.json"));
    // With or without a trailing slash on the database address, exactly one slash must stand
    // before the node name.
    RealtimeDatabaseClient bare(&network, QUrl(QStringLiteral("https://db.example.com")));
    QCOMPARE(bare.nodeUrl(QStringLiteral("Configurations")).toString(),
             QStringLiteral("https://db.example.com/Configurations.json"));
}

PLOQ_TEST_MAIN(TestEventStream)
#include "tst_eventstream.moc"
