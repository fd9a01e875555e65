// The quit path: the Quit command closes every window before the one-time
// rating check, the check runs once per process whichever way the process
// ends, and a prompt that is up when the last window closes is not cut off.
#include "common/quitsignals.h"
#include "common/settings.h"
#include "shell/app/quitcontroller.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <memory>

namespace {
bool anyWindowVisible()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](QWindow *w) { return w->isVisible(); });
}

std::unique_ptr<QWindow> shownWindow()
{
    auto w = std::make_unique<QWindow>();
    w->resize(200, 100);
    w->show();
    return w;
}

// Runs the application's event loop until something quits it; false when
// nothing did within the time.
bool runUntilQuit(int timeoutMs = 5000)
{
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(2);
    });
    guard.start(timeoutMs);
    QCoreApplication::exec();
    return !timedOut;
}
}

class TestQuit : public QObject
{
    Q_OBJECT

private slots:
    void quitCommandClosesWindowsThenChecksOnce();
    void terminationRequestChecksOnceWithoutQuitCommand();
    void promptIsNotCutOffByTheLastWindowClosing();
    void ratingShownOnceAcrossTwoRuns();
    void quitBySignalAsksNothing_data();
    void quitBySignalAsksNothing();
};

void TestQuit::quitCommandClosesWindowsThenChecksOnce()
{
    auto a = shownWindow();
    auto b = shownWindow();
    QStringList order;
    int checks = 0;
    bool windowsOpenDuringCheck = true;
    QuitController quit([&] {
        ++checks;
        windowsOpenDuringCheck = anyWindowVisible();
        order << QStringLiteral("check");
    });
    connect(&quit, &QuitController::closingWindows, this, [&] { order << QStringLiteral("close"); });

    QTimer::singleShot(0, &quit, &QuitController::quit);
    // Closing the last window ends the loop; the command itself never quits.
    QVERIFY(runUntilQuit());

    QCOMPARE(order, (QStringList {QStringLiteral("close"), QStringLiteral("check")}));
    QVERIFY(!windowsOpenDuringCheck);
    QVERIFY(!a->isVisible() && !b->isVisible());
    QCOMPARE(checks, 1);
    QVERIFY(quit.isRatingShown());

    // A second Quit command and a termination request in the same run: no check.
    auto c = shownWindow();
    QTimer::singleShot(0, &quit, &QuitController::quit);
    QVERIFY(runUntilQuit());
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QVERIFY(runUntilQuit());
    QCOMPARE(checks, 1);
}

// A signal at logout (or from a process manager) ends the app without the
// rating prompt: nobody could answer it, and a prompt would hold the quit.
void TestQuit::quitBySignalAsksNothing_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestQuit::quitBySignalAsksNothing()
{
    QFETCH(int, signalNumber);
    int checks = 0;
    QuitController quit([&] { ++checks; });
    QuitSignals quitSignals;
    connect(&quitSignals, &QuitSignals::received, &quit, &QuitController::skipRatingCheck);
    auto w = shownWindow();
    QTimer::singleShot(0, [signalNumber] { ::raise(signalNumber); });
    QVERIFY(runUntilQuit());
    QCOMPARE(checks, 0);
    QVERIFY(quit.isRatingShown());
}

void TestQuit::terminationRequestChecksOnceWithoutQuitCommand()
{
    int checks = 0;
    QuitController quit([&] { ++checks; });
    QSignalSpy started(&quit, &QuitController::ratingCheckStarted);

    // The last window closed by the window manager ends the application.
    auto w = shownWindow();
    QTimer::singleShot(0, w.get(), &QWindow::close);
    QVERIFY(runUntilQuit());
    QCOMPARE(checks, 1);
    QCOMPARE(started.count(), 1);

    // A later request in the same process asks nothing more.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QVERIFY(runUntilQuit());
    QCOMPARE(checks, 1);
}

void TestQuit::promptIsNotCutOffByTheLastWindowClosing()
{
    // The prompt runs its own loop after the windows are closed; the quit that
    // closing the last window asks for must wait until it is answered.
    auto w = shownWindow();
    qint64 promptMs = 0;
    bool loopEndedEarly = false;
    QuitController quit([&] {
        QEventLoop prompt;
        QElapsedTimer t;
        t.start();
        QTimer::singleShot(300, &prompt, [&] { prompt.exit(0); });
        loopEndedEarly = prompt.exec() != 0;
        promptMs = t.elapsed();
    });
    QTimer::singleShot(0, &quit, &QuitController::quit);
    QVERIFY(runUntilQuit());
    QVERIFY(!loopEndedEarly);
    QVERIFY2(promptMs >= 290, qPrintable(QString::number(promptMs)));
}

void TestQuit::ratingShownOnceAcrossTwoRuns()
{
    // The stored "RatingPopupShown" decides across runs; the controller only
    // keeps the check to one per process. Two runs over one settings file.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ploq.ini"));
    int prompts = 0;
    auto check = [&](Settings &settings) {
        if (settings.value(Settings::RatingPopupShown, false).toBool())
            return;
        ++prompts;
        settings.setValue(Settings::RatingPopupShown, true);
    };
    for (int run = 0; run < 2; ++run) {
        Settings settings(ini);
        QuitController quit([&] { check(settings); });
        auto w = shownWindow();
        QTimer::singleShot(0, &quit, &QuitController::quit);
        QVERIFY(runUntilQuit());
        settings.sync();
    }
    QCOMPARE(prompts, 1);
}

PLOQ_TEST_MAIN(TestQuit)
#include "tst_quit.moc"
