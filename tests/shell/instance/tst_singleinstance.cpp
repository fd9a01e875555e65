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
#include <csignal>
#include <cstdio>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondLaunchRaisesTheFirst();
    void nobodyListening();
    void staleSocketIsReplaced();
    void unknownRequestIsIgnored();
    void secondProcessRaisesTheRealWindow();
    void secondLaunchWhileTheFirstIsStopped();
    void socketFolderIsPrivate();
};

namespace {
const char kHoldFlag[] = "--hold-instance";

// A process that is the instance for `key`, or reports that another one is.
int holdInstance(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SingleInstance instance(QString::fromLatin1(argv[2]));
    if (instance.raiseRunning(2000)) {
        std::puts("second");
        return 0;
    }
    if (!instance.listen())
        return 2;
    std::puts("listening");
    std::fflush(stdout);
    return app.exec();
}
}

// The first instance is stopped (as a busy or hung window would be): a second
// launch must not start a second instance on the same store.
void TestSingleInstance::secondLaunchWhileTheFirstIsStopped()
{
    QProcess first;
    first.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kHoldFlag), QStringLiteral("tst.stopped")});
    QVERIFY(first.waitForStarted(30000));
    QByteArray firstSaid;
    QTRY_VERIFY_WITH_TIMEOUT((firstSaid += first.readAllStandardOutput()).contains("listening"), 60000);
    ::kill(pid_t(first.processId()), SIGSTOP);

    QProcess second;
    second.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(kHoldFlag), QStringLiteral("tst.stopped")});
    QVERIFY(second.waitForStarted(30000));
    QVERIFY(second.waitForFinished(120000));
    const QByteArray said = second.readAllStandardOutput();
    ::kill(pid_t(first.processId()), SIGCONT);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(said.contains("second") && !said.contains("listening"), said.constData());

    first.kill();
    QVERIFY(first.waitForFinished(30000));
    // With the first one gone, the next launch becomes the instance.
    QProcess third;
    third.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kHoldFlag), QStringLiteral("tst.stopped")});
    QVERIFY(third.waitForStarted(30000));
    QByteArray thirdSaid;
    QTRY_VERIFY_WITH_TIMEOUT((thirdSaid += third.readAllStandardOutput()).contains("listening"), 60000);
    third.kill();
    QVERIFY(third.waitForFinished(30000));
}

// The socket lives in the user's private runtime folder; without one (unset,
// or shared with others) in a 0700 folder of ours, never in /tmp.
void TestSingleInstance::socketFolderIsPrivate()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QCOMPARE(QFileInfo(SingleInstance(QStringLiteral("tst.folder")).socketPath()).absolutePath(),
             QFileInfo(QString::fromLocal8Bit(runtime)).absoluteFilePath());
    QTemporaryDir shared;
    QFile::setPermissions(shared.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadOther | QFileDevice::ExeOther);
    for (const QByteArray &value : {QByteArray(), shared.path().toLocal8Bit()}) {
        if (value.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", value);
        SingleInstance instance(QStringLiteral("tst.folder"));
        const QString folder = QFileInfo(instance.socketPath()).absolutePath();
        QVERIFY2(!folder.startsWith(QDir::tempPath() + QLatin1Char('/'))
                     || folder.contains(QLatin1String("ploq-test-")),
                 qPrintable(folder));
        QVERIFY(folder != shared.path());
        QCOMPARE(QFileInfo(folder).permissions()
                     & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
        QVERIFY(instance.listen());
    }
    qputenv("XDG_RUNTIME_DIR", runtime);
}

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
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 60000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // A busy first instance may take the request after the second one gave up waiting.
    QTRY_COMPARE_WITH_TIMEOUT(raised.count(), 1, 60000);
    QTRY_VERIFY(!(window->windowStates() & Qt::WindowMinimized));
    QVERIFY(window->isVisible());
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kHoldFlag) == 0)
        return holdInstance(argc, argv);
    ploqtest::isolateEnvironment();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ploq"));
    QApplication::setApplicationName(QStringLiteral("Ploq"));
    TestSingleInstance tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_singleinstance.moc"
