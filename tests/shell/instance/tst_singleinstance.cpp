// One window per user: a second launch raises the running window and ends;
// a socket left behind by a dead process does not block the next start; a
// stranger's bytes on the socket raise nothing.
#include "common/settings.h"
#include "shell/app/ploqapplication.h"
#include "shell/app/singleinstance.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtConcurrent>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondLaunchRaisesTheFirst();
    void nobodyListening();
    void staleSocketIsReplaced();
    void unknownRequestIsIgnored();
    void secondProcessRaisesTheRealWindow();
};

void TestSingleInstance::secondLaunchRaisesTheFirst()
{
    SingleInstance first(QStringLiteral("tst.raise"));
    QVERIFY(first.listen());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    // The socket is private to the user.
    QVERIFY(QFileInfo(first.socketPath()).permissions() & QFile::WriteOwner);
    QVERIFY(!(QFileInfo(first.socketPath()).permissions() & (QFile::WriteOther | QFile::ReadOther)));

    // The later launch blocks while it asks; it runs on another thread so that
    // this one can answer.
    QFuture<bool> second = QtConcurrent::run([] {
        SingleInstance later(QStringLiteral("tst.raise"));
        return later.raiseRunning(3000);
    });
    QTRY_VERIFY(second.isFinished());
    QVERIFY(second.result());
    QCOMPARE(raised.count(), 1);
}

void TestSingleInstance::nobodyListening()
{
    SingleInstance alone(QStringLiteral("tst.alone"));
    QVERIFY(!alone.raiseRunning(500));
}

void TestSingleInstance::staleSocketIsReplaced()
{
    // A crashed process leaves its socket file; nobody answers on it.
    SingleInstance next(QStringLiteral("tst.stale"));
    {
        QFile stale(next.socketPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    QFuture<bool> probe
        = QtConcurrent::run([] { return SingleInstance(QStringLiteral("tst.stale")).raiseRunning(500); });
    QTRY_VERIFY(probe.isFinished());
    QVERIFY(!probe.result());
    QVERIFY(next.listen());
    QVERIFY(next.isListening());
}

void TestSingleInstance::unknownRequestIsIgnored()
{
    SingleInstance first(QStringLiteral("tst.unknown"));
    QVERIFY(first.listen());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QLocalSocket socket;
    socket.connectToServer(first.socketPath());
    QVERIFY(socket.waitForConnected(1000));
    socket.write("hello, world\n");
    socket.flush();
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(raised.count(), 0);
}

void TestSingleInstance::secondProcessRaisesTheRealWindow()
{
    {
        Settings settings;
        settings.setValue(Settings::StorageHost, QStringLiteral("http://127.0.0.1:9"));
        settings.sync();
    }
    QTemporaryDir store;
    PloqApplication::Options options;
    options.storeFolder = store.path();
    PloqApplication app(options);
    QVERIFY(app.start());
    QQuickWindow *window = app.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showMinimized();
    QSignalSpy raised(app.singleInstance(), &SingleInstance::raiseRequested);

    // The real program, started again by the user, with the same runtime folder.
    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(PLOQ_BINARY_DIR "/src/app/ploq"), {});
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(raised.count(), 1);
    QVERIFY(!(window->windowStates() & Qt::WindowMinimized));
    QVERIFY(window->isVisible());
}

PLOQ_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
