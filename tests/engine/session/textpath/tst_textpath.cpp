// The one way a request leaves for the text path: the wait for the model list,
// cancellation on the way, and both places of sealing, against the stand-in.
#include "common/httpclient.h"
#include "common/settings.h"
#include "engine/session/textpath.h"
#include "standin.h"
#include "testmain.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using textpath::Sealing;
using textpath::Sent;

Q_DECLARE_METATYPE(textpath::Sealing)

class TestTextPath : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandIn> m_standIn;
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
    HttpClient m_http;

    // A wait that keeps `then` until the test lets the model list "arrive".
    struct HeldWait
    {
        int calls = 0;
        std::function<void()> then;
    };

    textpath::Sender sender(Sealing sealing, HeldWait *wait, std::function<QString()> modelId)
    {
        textpath::Sender s;
        s.http = &m_http;
        s.settings = m_settings.get();
        s.sealing = sealing;
        if (sealing == Sealing::OnPool)
            s.streamIdleTimeoutMs = 0;
        s.waitForModels = [wait](QObject *, std::function<void()> then) {
            ++wait->calls;
            wait->then = std::move(then);
        };
        s.modelId = std::move(modelId);
        return s;
    }

    static PostRequestGemini request(const QString &model)
    {
        PostRequestGemini r;
        r.prompt = QStringLiteral("Hello");
        r.systemPrompt = QStringLiteral("title-generator");
        r.model = model;
        return r;
    }

    static void addSealings()
    {
        QTest::addColumn<Sealing>("sealing");
        QTest::newRow("sealed here, read whole") << Sealing::Here;
        QTest::newRow("sealed on the pool, streamed") << Sealing::OnPool;
    }

    QList<QJsonObject> opened() const
    {
        QList<QJsonObject> result;
        for (const QJsonObject &entry : m_standIn->requests())
            result.append(entry.value(QStringLiteral("request")).toObject());
        return result;
    }

private slots:
    void initTestCase()
    {
        m_standIn = std::make_unique<StandIn>();
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
        m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("settings.ini")));
        m_standIn->applyTo(*m_settings);
    }
    void init() { QVERIFY(m_standIn->reset()); }

    // A request naming no model waits once for the list and then asks for the
    // id the list brought; one naming a model leaves at once with it.
    void modelListWait_data()
    {
        QTest::addColumn<Sealing>("sealing");
        QTest::addColumn<bool>("named");
        QTest::newRow("here, model named") << Sealing::Here << true;
        QTest::newRow("here, no model") << Sealing::Here << false;
        QTest::newRow("pool, model named") << Sealing::OnPool << true;
        QTest::newRow("pool, no model") << Sealing::OnPool << false;
    }
    void modelListWait()
    {
        QFETCH(Sealing, sealing);
        QFETCH(bool, named);
        QObject context;
        HeldWait wait;
        QString listModel;
        std::optional<Sent> sent;
        bool hadCall = false;
        textpath::sealAndPost(&context, sender(sealing, &wait, [&] { return listModel; }),
                              request(named ? QStringLiteral("named-model") : QString()), [&](const Sent &s) {
                                  sent = s;
                                  hadCall = s.call != nullptr;
                              });
        QVERIFY(!sent); // never before the caller returns
        if (!named) {
            QTRY_COMPARE(wait.calls, 1);
            QVERIFY(!sent);
            listModel = QStringLiteral("listed-model");
            wait.then();
        }
        QTRY_VERIFY(sent);
        QCOMPARE(sent->result, Sent::Result::Posted);
        QVERIFY(hadCall);
        QTRY_COMPARE(opened().size(), 1);
        QCOMPARE(wait.calls, named ? 0 : 1);
        const QList<QJsonObject> requests = opened();
        QCOMPARE(requests.first().value(QStringLiteral("model")).toString(),
                 named ? QStringLiteral("named-model") : QStringLiteral("listed-model"));
    }

    // A model list that comes back still empty does not make it wait again:
    // the request leaves without a model rather than hanging.
    void emptyListWaitsOnce_data() { addSealings(); }
    void emptyListWaitsOnce()
    {
        QFETCH(Sealing, sealing);
        QObject context;
        HeldWait wait;
        std::optional<Sent> sent;
        textpath::sealAndPost(&context, sender(sealing, &wait, [] { return QString(); }), request({}),
                              [&](const Sent &s) { sent = s; });
        QTRY_COMPARE(wait.calls, 1);
        wait.then();
        QTRY_VERIFY(sent);
        QCOMPARE(sent->result, Sent::Result::Posted);
        QTRY_COMPARE(opened().size(), 1);
        QCOMPARE(wait.calls, 1);
    }

    // Cancelled while it waits for the model list: the end is "cancelled" and
    // nothing reaches the backend.
    void cancelledWhileWaiting_data() { addSealings(); }
    void cancelledWhileWaiting()
    {
        QFETCH(Sealing, sealing);
        QObject context;
        HeldWait wait;
        bool cancelled = false;
        std::optional<Sent> sent;
        textpath::Sender s = sender(sealing, &wait, [] { return QStringLiteral("listed-model"); });
        s.isCancelled = [&] { return cancelled; };
        textpath::sealAndPost(&context, std::move(s), request({}), [&](const Sent &got) { sent = got; });
        QTRY_COMPARE(wait.calls, 1);
        cancelled = true;
        wait.then();
        QVERIFY(sent);
        QCOMPARE(sent->result, Sent::Result::Cancelled);
        QVERIFY(!sent->call);
        QVERIFY(opened().isEmpty());
    }

    // A key that cannot seal: the error comes back and nothing is posted.
    void sealingFails_data() { addSealings(); }
    void sealingFails()
    {
        QFETCH(Sealing, sealing);
        Settings broken(m_dir.filePath(QStringLiteral("broken.ini")));
        m_standIn->applyTo(broken);
        broken.setValue(Settings::BackendPublicKey, QStringLiteral("not a key"));
        QObject context;
        HeldWait wait;
        textpath::Sender s = sender(sealing, &wait, {});
        s.settings = &broken;
        std::optional<Sent> sent;
        textpath::sealAndPost(&context, std::move(s), request(QStringLiteral("named-model")),
                              [&](const Sent &got) { sent = got; });
        QTRY_VERIFY(sent);
        QCOMPARE(sent->result, Sent::Result::SetupFailed);
        QVERIFY(!sent->setupError.isEmpty());
        QVERIFY(!sent->call);
        for (const QJsonObject &entry : m_standIn->access())
            QVERIFY(!entry.value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/api/")));
    }
};

PLOQ_TEST_MAIN(TestTextPath)
#include "tst_textpath.moc"
