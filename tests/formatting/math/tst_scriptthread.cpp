// ScriptThread: stopping while a job runs. The script engine can crash when
// interrupted, so a job that ends soon is let to end; only a long one is cut.

#include "formatting/math/scriptthread.h"
#include "testmain.h"

#include <QSemaphore>
#include <QtTest>

#include <atomic>

using namespace ploq::formatting;

namespace {

class BusyEngine : public ScriptEngineBase
{
public:
    bool start(QString *) override { return true; }

    // Keeps the script busy for `ms`; the result is an error when interrupted.
    QJSValue spin(int ms)
    {
        return js()->evaluate(
            QStringLiteral("var end = Date.now() + %1; var n = 0; while (Date.now() < end) ++n; n").arg(ms));
    }
};

} // namespace

class TestScriptThread : public QObject
{
    Q_OBJECT

private slots:
    void stopWhileAJobRuns_data()
    {
        QTest::addColumn<int>("jobMs");
        QTest::addColumn<bool>("interrupted");
        QTest::newRow("a short job ends by itself") << 150 << false;
        QTest::newRow("a long job is interrupted") << 60000 << true;
    }

    void stopWhileAJobRuns()
    {
        QFETCH(int, jobMs);
        QFETCH(bool, interrupted);

        ScriptThread<BusyEngine> thread(QStringLiteral("busy"));
        thread.start();
        QSemaphore started;
        std::atomic<bool> ended {false};
        std::atomic<bool> failed {false};
        thread.post([&](BusyEngine *engine) {
            started.release();
            failed = engine->spin(jobMs).isError();
            ended = true;
        });
        QVERIFY(started.tryAcquire(1, 20000));

        thread.stop();
        QVERIFY(ended);
        // A long job that stopping waited out would end without an error.
        QCOMPARE(bool(failed), interrupted);
    }

    void jobsQueuedBehindAreDropped()
    {
        ScriptThread<BusyEngine> thread(QStringLiteral("busy"));
        thread.start();
        QSemaphore started;
        std::atomic<int> ran {0};
        thread.post([&](BusyEngine *engine) {
            started.release();
            engine->spin(100);
            ++ran;
        });
        for (int i = 0; i < 5; ++i)
            thread.post([&](BusyEngine *) { ++ran; });
        QVERIFY(started.tryAcquire(1, 20000));
        thread.stop();
        QCOMPARE(ran.load(), 1);
    }
};

PLOQ_TEST_MAIN(TestScriptThread)
#include "tst_scriptthread.moc"
