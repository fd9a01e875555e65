// Envelopes sealed by PayloadCrypto are opened by the stand-in backend, an
// independent implementation, over real HTTP.
#include "common/httpclient.h"
#include "common/settings.h"
#include "engine/crypto/base64inplace.h"
#include "engine/crypto/payloadcrypto.h"
#include "standin.h"
#include "testmain.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <random>

namespace {
const QString kTextPath = QStringLiteral("/api/gemini/ourlocaldeveoplomenturl");

// Counts how often it is serialised, to prove a failing key stops before that.
struct CountingRequest
{
    // Mutable because toJson() is const and still has to count.
    mutable int encodes = 0;
    QJsonObject toJson() const
    {
        ++encodes;
        return PostRequestGemini {.prompt = QStringLiteral("hi"), .model = QStringLiteral("m")}.toJson();
    }
};

// A request that brings its own "ts" and "rid", which the stamp must replace.
struct StampedRequest
{
    QJsonObject toJson() const
    {
        QJsonObject o = PostRequestGemini {.prompt = QStringLiteral("hi"),
                                           .systemPrompt = QStringLiteral("title-generator"),
                                           .model = QStringLiteral("m")}
                            .toJson();
        // Both values are strings unlike anything the stamp writes: its "ts" is a number and its
        // "rid" a UUID, so a survivor is easy to recognise.
        o.insert(QStringLiteral("ts"), QStringLiteral("yesterday"));
        o.insert(QStringLiteral("rid"), QStringLiteral("my-own-id"));
        return o;
    }
};

// The same, written straight as JSON: the writer must drop its "ts" and "rid".
struct DirectStampedRequest
{
    QJsonObject toJson() const { return StampedRequest {}.toJson(); }
    void writeJsonMembers(ploq::json::ObjectWriter &writer) const
    {
        // One reserved member comes before the ordinary ones and the other after them, so dropping
        // has to work at the start and at the end of the object.
        writer.string(QLatin1StringView("ts"), u"yesterday");
        PostRequestGemini {.prompt = QStringLiteral("hi"),
                           .systemPrompt = QStringLiteral("title-generator"),
                           .model = QStringLiteral("m")}
            .writeJsonMembers(writer);
        writer.string(QLatin1StringView("rid"), u"my-own-id");
    }
};
// These pin at compile time which request types count as directly written. Without them the
// "written directly" row could quietly stop covering that kind of request after a change to a
// signature.
static_assert(DirectlyWrittenRequest<DirectStampedRequest>);
static_assert(DirectlyWrittenRequest<PostRequestGemini>);
static_assert(!DirectlyWrittenRequest<StampedRequest>);

// In its default mode fromBase64() skips characters outside the alphabet, so a stray one would not
// show here. Text lengths are therefore compared separately where they matter.
QByteArray b64decode(const QString &text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

// Only the prompt varies. The other values put a nested history, a true flag, an attachment and a
// non-ASCII letter through sealing, while file stays unset.
PostRequestGemini titleRequest(const QString &prompt)
{
    return PostRequestGemini {
        .prompt = prompt,
        .systemPrompt = QStringLiteral("title-generator"),
        .model = QStringLiteral("gemini-2.5-flash"),
        .image = QStringLiteral("iVBORw0KGgo="),
        .isWebSearchEnabled = true,
        .chatHistory
        = {GeminiChatHistoryItem {QStringLiteral("user"), {GeminiChatHistoryPart {QStringLiteral("Q1 ü")}}},
           GeminiChatHistoryItem {QStringLiteral("model"), {GeminiChatHistoryPart {QStringLiteral("A1")}}}},
    };
}
}

class TestSealing : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that the server starts in initTestCase(), where a failed start can be
    // reported, and ends in cleanupTestCase().
    std::unique_ptr<StandIn> m_standIn;
    std::unique_ptr<HttpClient> m_http;

    // Sends one body and blocks until the reply is in. If the backstop timer ends the wait first,
    // the caller gets a default-constructed result.
    HttpResult post(const QByteArray &body)
    {
        QNetworkRequest request(m_standIn->url(kTextPath));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        HttpCall *call = m_http->post(request, body, 30000);
        // A real event loop: QTest::qWaitFor sleeps between rounds, which
        // throttles a large upload to a crawl.
        HttpResult result;
        // Declared after result and so destroyed before it. As the loop is also the context object
        // of the connection, a late finished signal can no longer write into a result that is
        // gone.
        QEventLoop loop;
        connect(call, &HttpCall::finished, &loop, [&](const HttpResult &r) {
            result = r;
            loop.quit();
        });
        // Without this a call that never reports would hang the whole test run.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }

    // QVERIFY expands to a bare return and cannot be used in a function that returns a value, so a
    // failure here ends the program through qFatal().
    EncryptedEnvelope sealed(const PostRequestGemini &request)
    {
        const SealResult result = PayloadCrypto::encrypt(request, m_standIn->publicKey());
        if (!result)
            qFatal("sealing failed: %s", qPrintable(result.error().message));
        return result.envelope();
    }

private slots:
    void initTestCase()
    {
        m_standIn = std::make_unique<StandIn>();
        // When initTestCase() fails, Qt Test runs none of the test functions, so the others may
        // take a running server for granted.
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
        m_http = std::make_unique<HttpClient>();
    }

    // Runs before each test function and before each data row. The tests that expect exactly one
    // or two recorded requests rely on starting from none.
    void init() { QVERIFY(m_standIn->reset()); }

    void cleanupTestCase()
    {
        // The client goes before the server it talks to.
        m_http.reset();
        m_standIn.reset();
    }

    // The stand-in opens the envelope and finds the request plus "ts" and "rid".
    void openedByTheStandIn()
    {
        Settings settings(QDir::temp().filePath(QStringLiteral("ploq-sealing-settings.ini")));
        m_standIn->applyTo(settings);
        const PostRequestGemini request = titleRequest(QStringLiteral("Solve an equation, please ✓"));
        // The clock is read on both sides of the call, which gives the range that "ts" has to fall
        // into, even when a second ends in between.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const SealResult result = PayloadCrypto::encrypt(request, settings);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        // The conditional keeps error() from being read on a result that has none.
        QVERIFY2(result.ok(), qPrintable(result.ok() ? QString() : result.error().message));

        const HttpResult reply = post(result.envelope().toJsonBytes());
        QCOMPARE(reply.status, 200);
        QCOMPARE(QString::fromUtf8(reply.body), QStringLiteral("Quadratic Formula Help"));

        const QList<QJsonObject> opened = m_standIn->requests();
        QCOMPARE(opened.size(), 1);
        QJsonObject inner = opened.first().value(QStringLiteral("request")).toObject();
        // take() removes the two stamped members, so the comparison below also proves that nothing
        // else was added, lost or altered.
        const QJsonValue ts = inner.take(QStringLiteral("ts"));
        const QString rid = inner.take(QStringLiteral("rid")).toString();
        QCOMPARE(inner, request.toJson());
        // Whole seconds, never rounded up past the clock.
        QVERIFY(ts.isDouble() && ts.toDouble() == std::floor(ts.toDouble()));
        // A time rounded up to the next second could be larger than after, so this catches
        // rounding as well as a wrong clock.
        QVERIFY(ts.toInteger() >= before && ts.toInteger() <= after);
        // Upper-case hex in groups of 8-4-4-4-12. The default form of QUuid::toString(), lower
        // case and in braces, would not match.
        QVERIFY(
            QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")).match(rid).hasMatch());

        // data holds the ciphertext alone: exactly as many bytes as the inner JSON.
        const int innerBytes = opened.first().value(QStringLiteral("innerBytes")).toInt();
        // A tag appended to the ciphertext would make this 16 bytes too long; it travels in its
        // own field instead.
        QCOMPARE(b64decode(result.envelope().data).size(), innerBytes);
        // Padded base64 turns each started group of three bytes into four characters: 100 bytes
        // would give 4 * (102 / 3) = 136.
        QCOMPARE(result.envelope().data.size(), 4 * ((innerBytes + 2) / 3));
        QCOMPARE(
            opened.first().value(QStringLiteral("headers")).toObject().value(QStringLiteral("content-type")).toString(),
            QStringLiteral("application/json"));
    }

    // A replayed envelope carries a request id the backend has seen.
    void replayRefused()
    {
        // Sealed once and posted twice. Sealing again would create a new request id, and the
        // second post would then be accepted.
        const QByteArray body = sealed(titleRequest(QStringLiteral("once"))).toJsonBytes();
        QCOMPARE(post(body).status, 200);
        const HttpResult again = post(body);
        QCOMPARE(again.status, 400);
        QVERIFY(again.body.contains("seen before"));
    }

    void fieldLengthsAndFreshness()
    {
        // The same request is sealed twice, so differences between the envelopes can come only
        // from what encrypt() adds itself.
        const PostRequestGemini request = titleRequest(QStringLiteral("same request"));
        const EncryptedEnvelope a = sealed(request);
        const EncryptedEnvelope b = sealed(request);
        for (const EncryptedEnvelope *e : {&a, &b}) {
            // The text lengths follow from the byte lengths checked below, padding included: 32
            // bytes make 44 characters, 12 make 16 and 16 make 24.
            QCOMPARE(e->epk.size(), 44);
            QCOMPARE(e->iv.size(), 16);
            QCOMPARE(e->tag.size(), 24);
            QCOMPARE(b64decode(e->epk).size(), 32);
            QCOMPARE(b64decode(e->iv).size(), 12);
            QCOMPARE(b64decode(e->tag).size(), 16);
            // QJsonObject returns its keys sorted, so this list has to be in alphabetical order.
            QCOMPARE(e->toJson().keys(), (QStringList {"data", "epk", "iv", "tag"}));
        }
        QVERIFY(a.epk != b.epk);
        QVERIFY(a.iv != b.iv);
        QVERIFY(a.tag != b.tag);
        QVERIFY(a.data != b.data);

        // Both are posted to show that they differ and are still each valid.
        QCOMPARE(post(a.toJsonBytes()).status, 200);
        QCOMPARE(post(b.toJsonBytes()).status, 200);
        const QList<QJsonObject> opened = m_standIn->requests();
        QCOMPARE(opened.size(), 2);
        const auto rid = [](const QJsonObject &entry) {
            return entry.value(QStringLiteral("request")).toObject().value(QStringLiteral("rid")).toString();
        };
        // The two "ts" values may be equal when both are sealed within one second, so only "rid"
        // is required to differ.
        QVERIFY(rid(opened.at(0)) != rid(opened.at(1)));
    }

    void flippedBitRefused_data()
    {
        QTest::addColumn<QString>("field");
        // Counted from the lowest bit of the first byte; -1 stands for the highest bit of the last
        // byte, whatever the length of the field.
        QTest::addColumn<int>("bit");
        QTest::newRow("data first bit") << "data" << 0;
        QTest::newRow("data last bit") << "data" << -1;
        QTest::newRow("tag first bit") << "tag" << 0;
        QTest::newRow("tag last bit") << "tag" << -1;
        QTest::newRow("iv first bit") << "iv" << 0;
        QTest::newRow("iv last bit") << "iv" << -1;
        QTest::newRow("epk first bit") << "epk" << 0;
        // X25519 ignores this bit of a key; a strict receiver must not.
        QTest::newRow("epk top bit") << "epk" << -1;
        // Byte 16, bit 3, since 131 = 16 * 8 + 3.
        QTest::newRow("epk middle bit") << "epk" << 131;
    }

    void flippedBitRefused()
    {
        QFETCH(QString, field);
        QFETCH(int, bit);
        QJsonObject envelope = sealed(titleRequest(QStringLiteral("flip"))).toJson();
        QByteArray raw = b64decode(envelope.value(field).toString());
        // For the 32-byte epk, -1 becomes 32 * 8 - 1 = 255, which is bit 7 of byte 31.
        const int index = bit < 0 ? int(raw.size()) * 8 - 1 : bit;
        raw[index / 8] = char(raw.at(index / 8) ^ (1 << (index % 8)));
        // The changed bytes are encoded again, so the field stays well-formed base64 of the right
        // length and the refusal must come from its content.
        envelope.insert(field, QString::fromLatin1(raw.toBase64()));

        const HttpResult reply = post(QJsonDocument(envelope).toJson(QJsonDocument::Compact));
        QCOMPARE(reply.status, 400);
        // A refused envelope leaves no record, which also shows that its content was never
        // accepted as a request.
        QVERIFY(m_standIn->requests().isEmpty());
    }

    void stampOverwritesRequestMembers_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::newRow("through QJsonObject") << false;
        QTest::newRow("written directly") << true;
    }

    void stampOverwritesRequestMembers()
    {
        QFETCH(bool, direct);
        const SealResult result = direct ? PayloadCrypto::encrypt(DirectStampedRequest {}, m_standIn->publicKey())
                                         : PayloadCrypto::encrypt(StampedRequest {}, m_standIn->publicKey());
        QVERIFY(result.ok());
        QCOMPARE(post(result.envelope().toJsonBytes()).status, 200);
        const QList<QJsonObject> opened = m_standIn->requests();
        QCOMPARE(opened.size(), 1);
        const QJsonObject inner = opened.first().value(QStringLiteral("request")).toObject();
        // A surviving "yesterday" would be a string, so the type alone tells whose value this is.
        QVERIFY(inner.value(QStringLiteral("ts")).isDouble());
        QVERIFY(inner.value(QStringLiteral("rid")).toString() != QStringLiteral("my-own-id"));
        // One member each: the inner JSON is as long as its parsed form written once.
        QCOMPARE(opened.first().value(QStringLiteral("innerBytes")).toInt(),
                 QJsonDocument(inner).toJson(QJsonDocument::Compact).size());
    }

    // Larger than one cipher slice, so the body is sealed in several pieces.
    void largeBodyOpens()
    {
        // The characters are ASCII, so the prompt alone adds 17,825,792 bytes to the inner JSON.
        PostRequestGemini request = titleRequest(QString(17 * 1024 * 1024, QLatin1Char('x')));
        // Dropping the attachment leaves the prompt as the one large member.
        request.image.reset();
        const EncryptedEnvelope envelope = sealed(request);
        QCOMPARE(post(envelope.toJsonBytes()).status, 200);
        const QList<QJsonObject> opened = m_standIn->requests();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first()
                     .value(QStringLiteral("request"))
                     .toObject()
                     .value(QStringLiteral("prompt"))
                     .toString()
                     .size(),
                 17 * 1024 * 1024);
    }

    void badKeyFailsBeforeSerialising_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        const auto size = int(PayloadCryptoError::Kind::IncorrectKeySize);
        // Text that is not base64 is reported as a wrong key size; the table knows no separate
        // kind for it.
        QTest::newRow("not base64") << "this is not base64 at all!!!!!!!!!!!!!!!!!!=" << size;
        // 31, 32 and 33 bytes each encode to 44 characters. The length of the text cannot tell
        // them apart, so the decoded size has to be checked.
        QTest::newRow("31 bytes") << QString::fromLatin1(QByteArray(31, '\x07').toBase64()) << size;
        QTest::newRow("33 bytes") << QString::fromLatin1(QByteArray(33, '\x07').toBase64()) << size;
        QTest::newRow("empty") << QString() << size;
        // The bytes are the right number, but without the closing "=" the text has 43 characters.
        // Only the padded form is accepted.
        QTest::newRow("unpadded") << QString::fromLatin1(
            QByteArray(32, '\x07').toBase64(QByteArray::OmitTrailingEquals))
                                  << size;
        // Has the 44 characters of a good key, yet none of them is in the base64 alphabet.
        QTest::newRow("non-ASCII") << QStringLiteral("ä").repeated(44) << size;
        // Decodes to 32 bytes, but agreement with the zero point yields no secret.
        QTest::newRow("low-order key") << QString::fromLatin1(QByteArray(32, '\0').toBase64())
                                       << int(PayloadCryptoError::Kind::KeyAgreement);
    }

    void badKeyFailsBeforeSerialising()
    {
        QFETCH(QString, key);
        QFETCH(int, kind);
        // The same object goes through the failing and the succeeding call, so its count shows
        // both that the key is checked first and that no second pass is made.
        CountingRequest request;
        const SealResult result = PayloadCrypto::encrypt(request, key);
        QVERIFY(!result.ok());
        QCOMPARE(int(result.error().kind), kind);
        QVERIFY(!result.error().message.isEmpty());
        QCOMPARE(request.encodes, 0);

        // The same request type is serialised exactly once with a good key.
        QVERIFY(PayloadCrypto::encrypt(request, m_standIn->publicKey()).ok());
        QCOMPARE(request.encodes, 1);
    }

    // The in-place encoder gives exactly what Qt's encoder gives: every
    // remainder, the lengths around the four-group steps, and a large body.
    void base64InPlaceMatchesQt()
    {
        // A fixed seed gives the same bytes on each run, so a reported length can be reproduced.
        std::mt19937 random(7);
        QList<qsizetype> lengths;
        for (qsizetype n = 0; n <= 100; ++n)
            lengths << n;
        // 4095, 4096 and 4097 leave the remainders 0, 1 and 2 when divided by three; the last two
        // lengths leave 1 and 2.
        lengths << 4095 << 4096 << 4097 << 12 * 4096 + 1 << 3 * 1024 * 1024 + 2;
        for (const qsizetype n : lengths) {
            QByteArray bytes(n, Qt::Uninitialized);
            for (char &c : bytes)
                c = char(random());
            // Taken before the in-place call, which overwrites its own input. The array also has
            // to grow: 3,145,730 bytes become 4,194,308 characters.
            const QByteArray expected = bytes.toBase64();
            ploq::toBase64InPlace(bytes);
            QVERIFY2(bytes == expected, qPrintable(QStringLiteral("length %1").arg(n)));
        }
    }

    // JSON cannot carry NaN; sealing refuses instead of sending null.
    void nonFiniteNumberRefused()
    {
        // The other members are ordinary values, so CFGScale is the only possible reason for the
        // refusal.
        const RunwareImageRequest image {.model = QStringLiteral("m"),
                                         .positivePrompt = QStringLiteral("cat"),
                                         .width = 1024,
                                         .height = 1024,
                                         .steps = 30,
                                         .CFGScale = std::nan("")};
        const SealResult result = PayloadCrypto::encrypt(image, m_standIn->publicKey());
        QVERIFY(!result.ok());
        // Encoding sets this apart from the two key errors: the key was good, the request could
        // not be written.
        QCOMPARE(result.error().kind, PayloadCryptoError::Kind::Encoding);
    }
};

PLOQ_TEST_MAIN(TestSealing)
#include "tst_sealing.moc"
