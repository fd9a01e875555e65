// The HTTP client over real loopback connections: a scripted server where the
// exact byte splits matter, the stand-in backend for its fault modes.
#include "common/httpclient.h"
#include "engine/crypto/payloadcrypto.h"
#include "loopbackserver.h"
#include "standin.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
using Step = LoopbackServer::Step;

const QByteArray kChunkedHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n"
                                "Transfer-Encoding: chunked\r\n\r\n";

// Everything one call reports, in order.
struct Recorder
{
    QStringList events; // "head", "piece", "finished"
    int headStatus = 0;
    QStringList pieces;
    QList<HttpResult> results;

    void attach(HttpCall *call)
    {
        QObject::connect(call, &HttpCall::head, call, [this](int status, const QHash<QByteArray, QByteArray> &) {
            events << QStringLiteral("head");
            headStatus = status;
        });
        QObject::connect(call, &HttpCall::piece, call, [this](const QString &text) {
            events << QStringLiteral("piece");
            pieces << text;
        });
        QObject::connect(call, &HttpCall::finished, call, [this](const HttpResult &r) {
            events << QStringLiteral("finished");
            results << r;
        });
    }

    bool waitFinished(int ms = 15000)
    {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!results.isEmpty())
                loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        return !results.isEmpty();
    }
};

QNetworkRequest jsonRequest(const QString &url)
{
    QNetworkRequest request {QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}
}

class TestHttpClient : public QObject
{
    Q_OBJECT

private slots:
    // A character split between two network reads arrives whole; head first,
    // pieces in order, one completion last.
    void streamPiecesInOrder()
    {
        LoopbackServer server;
        const QByteArray text = QStringLiteral("Héllo wörld ✓").toUtf8();
        const qsizetype split = text.indexOf("\xA9"); // second byte of "é"
        const qsizetype split2 = text.size() - 2; // inside the three bytes of "✓"
        server.setScript({
            {0, kChunkedHead + LoopbackServer::chunk(text.left(split))},
            {60, LoopbackServer::chunk(text.mid(split, split2 - split))},
            {60, LoopbackServer::chunk(text.mid(split2))},
            {20, "0\r\n\r\n"},
        });
        HttpClient http;
        Recorder rec;
        rec.attach(http.postStream(jsonRequest(server.url()), "{}"));
        QVERIFY(rec.waitFinished());

        QCOMPARE(rec.pieces.join(QString()), QStringLiteral("Héllo wörld ✓"));
        QVERIFY(rec.pieces.size() >= 2);
        QCOMPARE(rec.pieces.first(), QStringLiteral("H")); // the half character was held back
        for (const QString &piece : std::as_const(rec.pieces))
            QVERIFY(!piece.contains(QChar::ReplacementCharacter));
        QCOMPARE(rec.events.count(QStringLiteral("head")), 1);
        QCOMPARE(rec.events.first(), QStringLiteral("head"));
        QCOMPARE(rec.events.last(), QStringLiteral("finished"));
        QCOMPARE(rec.events.count(QStringLiteral("finished")), 1);
        QCOMPARE(rec.headStatus, 200);
        QCOMPARE(rec.results.first().status, 200);
        QCOMPARE(rec.results.first().failure, HttpResult::Failure::None);
        QVERIFY(server.request().startsWith("POST / HTTP/1.1"));
    }

    void cancelGivesOneCompletion_data()
    {
        QTest::addColumn<bool>("afterFirstPiece");
        QTest::newRow("before the head") << false;
        QTest::newRow("after the first piece") << true;
    }

    void cancelGivesOneCompletion()
    {
        QFETCH(bool, afterFirstPiece);
        LoopbackServer server;
        if (afterFirstPiece)
            server.setScript({{0, kChunkedHead + LoopbackServer::chunk("one")}, {3000, LoopbackServer::chunk("two")}});
        HttpClient http;
        Recorder rec;
        QPointer<HttpCall> call = http.postStream(jsonRequest(server.url()), "{}");
        rec.attach(call);
        if (afterFirstPiece) {
            QVERIFY(QTest::qWaitFor([&] { return !rec.pieces.isEmpty(); }, 10000));
        } else {
            QTest::qWait(100);
        }
        // Cancelling again from inside the completion must not report twice.
        connect(call, &HttpCall::finished, call, [call] { call->cancel(); });
        call->cancel();
        if (call)
            call->cancel();
        QTest::qWait(300);

        QCOMPARE(rec.results.size(), 1);
        QCOMPARE(rec.results.first().failure, HttpResult::Failure::Cancelled);
        QVERIFY(rec.results.first().isCancelled());
        QCOMPARE(rec.events.last(), QStringLiteral("finished"));
        QCOMPARE(rec.pieces, afterFirstPiece ? QStringList {"one"} : QStringList {});
        QTRY_VERIFY(call.isNull()); // the call cleans itself up
    }

    // Quitting while an answer streams: the client goes first, with its call
    // still running; nothing reports and nothing touches the gone manager.
    void clientDestroyedWhileStreaming()
    {
        LoopbackServer server;
        server.setScript({{0, kChunkedHead + LoopbackServer::chunk("one")}, {5000, LoopbackServer::chunk("two")}});
        auto http = std::make_unique<HttpClient>();
        Recorder rec;
        QPointer<HttpCall> call = http->postStream(jsonRequest(server.url()), "{}");
        rec.attach(call);
        QVERIFY(QTest::qWaitFor([&] { return !rec.pieces.isEmpty(); }, 10000));
        http.reset();
        QVERIFY(call.isNull());
        QTest::qWait(50);
        QVERIFY(rec.results.isEmpty());
    }

    void statusWinsOverQtError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("400") << 400 << QByteArray("Bad Request");
        QTest::newRow("401") << 401 << QByteArray("Unauthorized");
        QTest::newRow("404") << 404 << QByteArray("Not Found");
        QTest::newRow("500") << 500 << QByteArray("Internal Server Error");
        QTest::newRow("503") << 503 << QByteArray("Service Unavailable");
    }

    // Qt turns these statuses into error codes; the result reports the status
    // and the body, not a transport failure.
    void statusWinsOverQtError()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        LoopbackServer server;
        server.setScript({{0,
                           "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
                               + "\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\nboom"}});
        HttpClient http;
        Recorder rec;
        rec.attach(http.post(jsonRequest(server.url()), "{}"));
        QVERIFY(rec.waitFinished());
        const HttpResult &r = rec.results.first();
        QCOMPARE(r.status, status);
        QCOMPARE(r.failure, HttpResult::Failure::None);
        QCOMPARE(r.body, QByteArray("boom"));
        QVERIFY(!r.isSuccess());
    }

    // A body that breaks after a good head is a failure, never a success: Qt
    // reports a body it cannot inflate as ProtocolFailure, a code that for
    // error statuses only restates the status. (Cut bodies: see
    // cutBodyIsTransportFailure.)
    void corruptBodyAfterGoodHead()
    {
        LoopbackServer server;
        server.setScript({{0, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 12\r\n\r\nnot gzipped!"}});
        HttpClient http;
        Recorder rec;
        rec.attach(http.postStream(jsonRequest(server.url()), "{}"));
        QVERIFY(rec.waitFinished());
        const HttpResult &r = rec.results.first();
        QCOMPARE(r.status, 200);
        QCOMPARE(r.failure, HttpResult::Failure::Transport);
        QVERIFY(!r.isSuccess());
        QVERIFY(!r.errorString.isEmpty());
    }

    void getTimeout()
    {
        LoopbackServer server; // accepts, never answers
        HttpClient http;
        Recorder rec;
        QElapsedTimer clock;
        clock.start();
        rec.attach(http.get(QNetworkRequest(QUrl(server.url("/storage/Jsons/ChatModels.json"))), 300));
        QVERIFY(rec.waitFinished());
        QCOMPARE(rec.results.first().failure, HttpResult::Failure::Timeout);
        QCOMPARE(rec.results.first().status, 0);
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(rec.results.size(), 1);
    }

    // A connection that ends before the body is whole is a transport failure
    // that keeps the pieces received. The end arrives with the last bytes:
    // when it comes in a read of its own after a chunked body's bytes were
    // taken, Qt 6.4 finishes the reply as if it were whole, and nothing in
    // QNetworkReply shows the missing final chunk. A Content-Length that was
    // not reached is caught either way.
    void cutBodyIsTransportFailure_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("endAlone");
        QTest::addColumn<QString>("text");
        const QByteArray shortBody = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100\r\n\r\n"
                                     "only ten b";
        const QByteArray midChunk = kChunkedHead + LoopbackServer::chunk("one") + "a\r\nabc";
        const QByteArray noLastChunk = kChunkedHead + LoopbackServer::chunk("one") + LoopbackServer::chunk("two");
        QTest::newRow("content-length, closed") << shortBody << false << false << "only ten b";
        QTest::newRow("content-length, reset") << shortBody << true << false << "only ten b";
        QTest::newRow("content-length, closed later") << shortBody << false << true << "only ten b";
        QTest::newRow("content-length, reset later") << shortBody << true << true << "only ten b";
        QTest::newRow("inside a chunk, closed") << midChunk << false << false << "oneabc";
        QTest::newRow("inside a chunk, reset") << midChunk << true << false << "oneabc";
        QTest::newRow("no last chunk, closed") << noLastChunk << false << false << "onetwo";
    }

    void cutBodyIsTransportFailure()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reset);
        QFETCH(bool, endAlone);
        QFETCH(QString, text);
        LoopbackServer server;
        const qsizetype tail = endAlone ? 0 : 3;
        Step end {50, bytes.right(tail)};
        (reset ? end.close : end.closeClean) = true;
        server.setScript({{0, bytes.left(bytes.size() - tail)}, end});
        HttpClient http;
        Recorder rec;
        rec.attach(http.postStream(jsonRequest(server.url()), "{}"));
        QVERIFY(rec.waitFinished());
        QCOMPARE(rec.results.size(), 1);
        const HttpResult &r = rec.results.first();
        QCOMPARE(r.status, 200);
        QCOMPARE(r.failure, HttpResult::Failure::Transport);
        QVERIFY(!r.errorString.isEmpty());
        QCOMPARE(rec.pieces.join(QString()), text);
    }

    // Sealed bodies and the model list never follow a redirect to another
    // origin; a redirect within the same origin is followed.
    void redirectsStayWithinTheOrigin()
    {
        LoopbackServer elsewhere;
        elsewhere.setScript({{0, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}});
        LoopbackServer first;
        first.setScript({{0,
                          "HTTP/1.1 307 Temporary Redirect\r\nLocation: " + elsewhere.url("/taken").toUtf8()
                              + "\r\nContent-Length: 0\r\n\r\n"}});
        HttpClient http;
        Recorder post;
        post.attach(http.postStream(jsonRequest(first.url()), "{\"sealed\":1}"));
        QVERIFY(post.waitFinished());
        QCOMPARE(post.results.first().status, 307);
        QVERIFY(!post.results.first().isSuccess());

        StandIn standIn;
        QVERIFY2(standIn.isRunning(), qPrintable(standIn.errorString()));
        const QString models = QStringLiteral("/storage/Jsons/ChatModels.json");
        QVERIFY(standIn.pushFault({{"redirect", elsewhere.url("/taken")}}, QStringLiteral("models")));
        Recorder away;
        away.attach(http.get(QNetworkRequest(standIn.url(models)), 5000));
        QVERIFY(away.waitFinished());
        QVERIFY(!away.results.first().isSuccess());
        QVERIFY(away.results.first().body.isEmpty());

        QVERIFY(standIn.pushFault({{"redirect", models + QStringLiteral("?variant=missing-optional")}},
                                  QStringLiteral("models")));
        Recorder same;
        same.attach(http.get(QNetworkRequest(standIn.url(models)), 5000));
        QVERIFY(same.waitFinished());
        QCOMPARE(same.results.first().status, 200);
        QVERIFY(same.results.first().isSuccess());
        QVERIFY(same.results.first().body.contains("\"models\""));
        // The list came from the redirect's target: that variant has no subTitle.
        QVERIFY(!same.results.first().body.contains("subTitle"));

        QTest::qWait(100);
        QVERIFY(elsewhere.request().isEmpty()); // nothing ever reached the other origin
    }

    // The stand-in's fault modes as the client sees them.
    void standInFaults_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<int>("idleTimeoutMs");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("text");
        const auto none = int(HttpResult::Failure::None);
        QTest::newRow("500 boom") << QJsonObject {{"status", 500}, {"body", "boom"}} << 0 << 500 << none << "";
        // The failure kind of a cut chunked body is Qt's race (see above): not checked.
        QTest::newRow("drop after 2") << QJsonObject {{"dropAfter", 2}, {"answer", "abcdefgh"}, {"pieceSize", 3}} << 0
                                      << 200 << -1 << "abcdef";
        QTest::newRow("cut inside a chunk")
            << QJsonObject {{"cutMidChunk", 2}, {"answer", "abcdefgh"}, {"pieceSize", 3}} << 0 << 200
            << int(HttpResult::Failure::Transport) << "abcdefg";
        QTest::newRow("empty 200") << QJsonObject {{"empty", true}} << 0 << 200 << none << "";
        QTest::newRow("framed") << QJsonObject {{"streamMode", "framed"}, {"answer", "Hi"}, {"pieceSize", 2}} << 0
                                << 200 << none << "data: Hi\n\ndata: [DONE]\n\n";
        QTest::newRow("slow head, idle limit")
            << QJsonObject {{"headDelay", 3}} << 300 << 0 << int(HttpResult::Failure::Timeout) << "";
    }

    void standInFaults()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(int, idleTimeoutMs);
        QFETCH(int, status);
        QFETCH(int, failure);
        QFETCH(QString, text);
        StandIn standIn;
        QVERIFY2(standIn.isRunning(), qPrintable(standIn.errorString()));
        QVERIFY(standIn.pushFault(fault));
        const PostRequestGemini request {
            .prompt = QStringLiteral("hello"), .systemPrompt = QStringLiteral("s"), .model = QStringLiteral("m")};
        const SealResult sealed = PayloadCrypto::encrypt(request, standIn.publicKey());
        QVERIFY(sealed.ok());

        HttpClient http;
        Recorder rec;
        rec.attach(http.postStream(jsonRequest(standIn.url("/api/gemini/ourlocaldeveoplomenturl").toString()),
                                   sealed.envelope().toJsonBytes(), idleTimeoutMs));
        QVERIFY(rec.waitFinished());
        QCOMPARE(rec.results.size(), 1);
        QCOMPARE(rec.results.first().status, status);
        if (failure >= 0)
            QCOMPARE(int(rec.results.first().failure), failure);
        if (status >= 200 && status < 300)
            QCOMPARE(rec.pieces.join(QString()), text);
        QCOMPARE(standIn.requests().size(), 1);
    }
};

PLOQ_TEST_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
