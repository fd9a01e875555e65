// The signed-update engine against the stand-in's feed, in a temporary user
// install: what installs, what is refused, and that a refusal leaves nothing.
#include "standin.h"
#include "testmain.h"
#include "updates/engine/appcast.h"
#include "updates/engine/archivecheck.h"
#include "updates/engine/relaunch.h"
#include "updates/engine/signedupdaterengine.h"
#include "updates/engine/userinstall.h"
#include "updates/manager/appupdatemanager.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/wait.h>
#include <unistd.h>

using namespace ploq::updates;

namespace {
// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of stopping the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sourcePath(const char *relative)
{
    return QStringLiteral(PLOQ_SOURCE_DIR "/") + QLatin1String(relative);
}

// A user install of version 1.0.0 under a temporary prefix.
struct Install
{
    QTemporaryDir dir;
    // Built from dir.path(), so dir has to stay declared above it.
    UserInstall layout {dir.path()};

    Install()
    {
        const QString bin = layout.libRoot() + QStringLiteral("/1.0.0/bin");
        QDir().mkpath(bin);
        QFile program(bin + QStringLiteral("/ploq"));
        program.open(QIODevice::WriteOnly);
        program.write("#!/bin/sh\n");
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        program.close();
        // The link target is relative and resolves against the folder that holds the link, not
        // against the working directory.
        QFile::link(QStringLiteral("1.0.0"), layout.currentLink());
    }
    QString executable() const { return layout.libRoot() + QStringLiteral("/1.0.0/bin/ploq"); }
    QStringList stagingFolders() const
    {
        // Staging names begin with a dot, so without the Hidden filter the list would be empty
        // even when folders were left behind.
        return QDir(layout.libRoot()).entryList({QStringLiteral(".staging-*")}, QDir::Dirs | QDir::Hidden);
    }
    // Files named "escaped" anywhere under the prefix.
    QStringList escaped() const
    {
        QStringList found;
        // Hidden and System widen the search to dot files, special files and broken links, so a
        // stray entry is not missed because of its kind.
        QDirIterator it(dir.path(), {QStringLiteral("escaped")}, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }
};

// Drives one engine and records how its session ends. The connected lambdas hold this object's
// address, so a Run must stay where it was constructed and must not be copied or moved.
struct Run
{
    std::unique_ptr<SignedUpdaterEngine> engine;
    QStringList errors;
    QList<UpdateItem> found;
    int none = 0;
    int staged = 0;
    Acknowledge installNow;
    bool dismissInformationOnly = true;

    // The defaults describe the normal case: version 1.0.0 is running and the key belongs to the
    // test feed. A different running version changes only what the engine is told, not what lies
    // on disk.
    Run(const Install &install, const StandIn &standIn, const QString &running = QStringLiteral("1.0.0"),
        const QByteArray &key = readFile(sourcePath("tests/standin/keys/update-test-public.pem")))
    {
        SignedUpdaterEngine::Options options;
        options.prefix = install.dir.path();
        options.runningVersion = running;
        options.executablePath = install.executable();
        options.publicKeyPem = key;
        engine = std::make_unique<SignedUpdaterEngine>(options);
        const QUrl feed = standIn.url(QStringLiteral("/download/appcast.xml"));
        engine->setFeedAddressProvider([feed] { return feed; });
        QObject::connect(engine.get(), &UpdaterEngine::updateFound, engine.get(),
                         [this](const UpdateItem &item, const UpdateSessionInfo &, const ChoiceReply &reply) {
                             found << item;
                             // The reply is given inside the signal, so no user is needed: an
                             // ordinary item goes straight on to download, an information-only one
                             // is turned away.
                             reply(item.informationOnly ? UpdateChoice::Dismiss : UpdateChoice::Install);
                         });
        QObject::connect(engine.get(), &UpdaterEngine::updaterError, engine.get(),
                         [this](const QString &message, const Acknowledge &) { errors << message; });
        QObject::connect(engine.get(), &UpdaterEngine::noUpdateFound, engine.get(),
                         [this](const QString &, const Acknowledge &) { ++none; });
        QObject::connect(engine.get(), &UpdaterEngine::willInstallUpdateOnQuit, engine.get(),
                         [this](const UpdateItem &, const Acknowledge &now) {
                             ++staged;
                             // Kept instead of called, so that a test can inspect the staged files
                             // first and choose the moment of installation.
                             installNow = now;
                         });
    }
    // True once the session has failed, found nothing or staged an update. A dismissed
    // information-only offer sets none of these, so its test waits on found instead.
    bool settled() const { return !errors.isEmpty() || none > 0 || staged > 0; }
};

// Sets what the feed will announce. Call it before the engine checks, and verify the result, since
// otherwise a later "no update" could come from an offer that was never accepted.
bool offer(StandIn &standIn, const QJsonObject &spec)
{
    return standIn.call("POST", QStringLiteral("/control/updates"), QJsonDocument(spec).toJson()) == 200;
}

int requestsOf(const StandIn &standIn, const QString &path)
{
    int count = 0;
    for (const QJsonObject &entry : standIn.access())
        count += entry.value(QStringLiteral("path")).toString() == path;
    return count;
}

// Tells whether a decision was taken from the feed alone (0) or only after the archive had been
// fetched.
int archiveRequests(const StandIn &standIn)
{
    return requestsOf(standIn, QStringLiteral("/download/update.tar.xz"));
}
}

// Qt Test runs the slots in order and repeats one for each row of the slot with the same name plus
// "_data". Tests that need a server or an install create their own, so no files or feed state pass
// from one to the next.
class TestUpdaterEngine : public QObject
{
    Q_OBJECT
private slots:
    void appcastPicksNewest_data();
    void appcastPicksNewest();
    void signedArchiveInstallsAndRelaunches();
    void refusals_data();
    void refusals();
    void noUpdateWithoutNewerRelease_data();
    void noUpdateWithoutNewerRelease();
    void informationOnlyIsNotDownloaded();
    void idleOutsideUserInstall();
    void managerDownloadsSilentlyAndInstallsOnRequest();
    void rollbackReturnsToPrevious();
    void stampedVersion_data();
    void stampedVersion();
    void waitForExitSeesAnUnreapedProcessAsGone();
};

void TestUpdaterEngine::appcastPicksNewest_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("expected"); // empty: none
    // Each item carries the same address, length and signature, which lets the test check those
    // fields whichever version wins.
    const auto item = [](const char *version, const char *extra = "") {
        return QByteArray("<item><ploq:version>") + version + "</ploq:version>" + extra
            + "<enclosure url=\"https://h/a.tar.xz\" length=\"10\" ploq:edSignature=\"c2ln\"/></item>";
    };
    // Parts compare as numbers: 10 is above 9, so 1.10 wins, whereas a text comparison would
    // choose 1.9.
    QTest::newRow("newest of several") << item("1.2") + item("1.10") + item("1.9") << "1.0"
                                       << "1.10";
    QTest::newRow("order does not matter") << item("2.0") + item("1.5") << "1.0"
                                           << "2.0";
    QTest::newRow("only older") << item("0.9") + item("1.0") << "1.0"
                                << "";
    // A missing part counts as zero, so 1.0.0 equals 1.0 and is not offered.
    QTest::newRow("equal is not newer") << item("1.0.0") << "1.0"
                                        << "";
    QTest::newRow("no version skipped") << item("") + item("1.1") << "1.0"
                                        << "1.1";
    // Matching on the local name alone would pick up 5.0 here and beat the real 1.1.
    QTest::newRow("version in another namespace ignored")
        << QByteArray("<item><version>5.0</version></item>") + item("1.1") << "1.0"
        << "1.1";
}

void TestUpdaterEngine::appcastPicksNewest()
{
    QFETCH(QByteArray, items);
    QFETCH(QString, running);
    QFETCH(QString, expected);
    const QByteArray xml
        = "<rss version=\"2.0\" xmlns:ploq=\"https://ploq.app/xml/appcast-1\"><channel>" + items + "</channel></rss>";
    const Appcast feed = parseAppcast(xml);
    QVERIFY(feed.error.isEmpty());
    const auto newest = feed.newestAbove(running);
    // No result turns into a null string, which compares equal to the empty string in the rows
    // that expect none.
    QCOMPARE(newest ? newest->version : QString(), expected);
    if (newest) {
        QCOMPARE(newest->length, 10);
        QCOMPARE(newest->signature, QByteArray("c2ln"));
        QCOMPARE(newest->url, QUrl(QStringLiteral("https://h/a.tar.xz")));
    }
    // A broken feed offers nothing and says why.
    const Appcast broken = parseAppcast(xml.left(xml.size() - 20));
    // The closing channel and rss tags take 16 characters, so cutting 20 also breaks the last
    // closing item tag. In rows with several items the earlier ones are still complete, and they
    // must be dropped as well.
    QVERIFY(!broken.error.isEmpty());
    QVERIFY(broken.items.isEmpty());
}

void TestUpdaterEngine::signedArchiveInstallsAndRelaunches()
{
    StandIn standIn;
    QVERIFY2(standIn.isRunning(), qPrintable(standIn.errorString()));
    Install install;
    const QString marker = install.dir.filePath(QStringLiteral("relaunched.txt"));
    // Set before the update so that the relaunched program inherits it. The test later reads this
    // file to learn how that program was called.
    qputenv("PLOQ_UPDATE_MARKER", QFile::encodeName(marker));
    QVERIFY(offer(
        standIn,
        {{QStringLiteral("mode"), QStringLiteral("newer")}, {QStringLiteral("version"), QStringLiteral("2.0.0")}}));
    // A staging folder left by a run that was killed goes at the start.
    QVERIFY(QDir().mkpath(install.layout.libRoot() + QStringLiteral("/.staging-left/unpacked")));
    Run run(install, standIn);
    QVERIFY(run.engine->start(nullptr));
    QCOMPARE(install.stagingFolders(), QStringList());
    run.engine->checkForUpdates();
    // Keeps the event loop running while it waits, which the engine's network replies need. The
    // limit is a ceiling, not a delay: the wait ends as soon as the run settles.
    QTRY_VERIFY_WITH_TIMEOUT(run.settled(), 60000);
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.staged, 1);
    // Staged privately; nothing installed until asked.
    const QString staging = run.engine->stagingFolder();
    QVERIFY(!staging.isEmpty());
    // Qt keeps permissions as one hex digit per class, with group and others in the lowest two.
    // The mask 0x0077 selects exactly those, so the result must be empty for a folder only its
    // owner can enter.
    QCOMPARE(QFileInfo(staging).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(QFileInfo::exists(staging + QStringLiteral("/unpacked/ploq-2.0.0/bin/ploq")));
    QCOMPARE(install.layout.currentVersion(), QStringLiteral("1.0.0"));

    // Installation happens within this call, which is why the version is compared right after it
    // without waiting.
    run.installNow();
    QCOMPARE(install.layout.currentVersion(), QStringLiteral("2.0.0"));
    // The old version stays on record as the previous one, which is what a rollback returns to.
    QCOMPARE(install.layout.previousVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(readFile(install.layout.currentLink() + QStringLiteral("/VERSION")), QByteArray("2.0.0\n"));
    QVERIFY(QFileInfo(install.layout.launcherPath()).isExecutable());
    QVERIFY(install.stagingFolders().isEmpty());
    // The new version starts with the old one's pid.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 30000);
    // The marker holds one argument per line. The engine runs inside this test, so the old
    // version's pid is the test's own.
    QCOMPARE(readFile(marker),
             QByteArray("--relaunched-after\n") + QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    // The environment belongs to the whole process, so the variable is cleared before later tests
    // can pass it on to their children.
    qunsetenv("PLOQ_UPDATE_MARKER");
}

void TestUpdaterEngine::refusals_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("reason");
    // False where the feed entry itself gives the reason, as with a missing signature or a plain
    // http address. Those must be refused without fetching the archive.
    QTest::addColumn<bool>("downloaded");
    QTest::newRow("tampered byte") << "tampered"
                                   << "signature does not match" << true;
    QTest::newRow("wrong length") << "wrongLength"
                                  << "length" << true;
    QTest::newRow("unsigned") << "unsigned"
                              << "not signed" << false;
    // A valid signature from a different key fails the same check as a changed byte, so both rows
    // expect the same message.
    QTest::newRow("another key") << "otherKey"
                                 << "signature does not match" << true;
    QTest::newRow("http enclosure") << "httpEnclosure"
                                    << "not https" << false;
    // From here on the fault lies in the archive's contents, so the expected reason names an entry
    // or the unpacked size, not the signature.
    QTest::newRow("dot-dot entry") << "dotdot"
                                   << "leaves its folder" << true;
    QTest::newRow("absolute entry") << "absolute"
                                    << "absolute path" << true;
    QTest::newRow("escaping link") << "escapingLink"
                                   << "link that leaves its folder" << true;
    QTest::newRow("device file") << "device"
                                 << "device or special file" << true;
    QTest::newRow("over 1 GiB") << "huge"
                                << "more than 1024 MiB" << true;
}

void TestUpdaterEngine::refusals()
{
    QFETCH(QString, mode);
    QFETCH(QString, reason);
    QFETCH(bool, downloaded);
    StandIn standIn;
    QVERIFY2(standIn.isRunning(), qPrintable(standIn.errorString()));
    Install install;
    QVERIFY(offer(standIn, {{QStringLiteral("mode"), mode}, {QStringLiteral("version"), QStringLiteral("2.0.0")}}));
    Run run(install, standIn);
    QVERIFY(run.engine->start(nullptr));
    // The spy has to be connected before the check starts, or an early extraction would go
    // unnoticed.
    QSignalSpy extraction(run.engine.get(), &UpdaterEngine::extractionStarted);
    run.engine->checkForUpdatesInBackground();
    QTRY_VERIFY_WITH_TIMEOUT(run.settled(), 60000);
    QCOMPARE(run.staged, 0);
    // Exactly one error: a refusal must neither be reported twice nor be followed by a second
    // failure during cleanup.
    QCOMPARE(run.errors.size(), 1);
    QVERIFY2(run.errors.first().startsWith(QLatin1String("refused: ")), qPrintable(run.errors.first()));
    QVERIFY2(run.errors.first().contains(reason), qPrintable(run.errors.first()));
    // Compares two truth values, so the row fails both when an expected download is missing and
    // when one happens that should not.
    QCOMPARE(archiveRequests(standIn) > 0, downloaded);
    // A bad signature or length stops everything before unpacking.
    if (mode == QLatin1String("tampered") || mode == QLatin1String("wrongLength") || mode == QLatin1String("otherKey"))
        QCOMPARE(extraction.size(), 0);
    QCOMPARE(install.stagingFolders(), QStringList());
    // Looks through the whole prefix, because an entry that leaves its folder could land outside
    // the staging folder checked above.
    QCOMPARE(install.escaped(), QStringList());
    QCOMPARE(install.layout.currentVersion(), QStringLiteral("1.0.0"));
    QVERIFY(!QFileInfo::exists(install.layout.libRoot() + QStringLiteral("/2.0.0")));
    QVERIFY(!run.engine->sessionInProgress());
}

void TestUpdaterEngine::noUpdateWithoutNewerRelease_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("running");
    QTest::newRow("downgrade") << "downgrade"
                               << "1.0.0";
    // The feed offers 2.0.0 and the engine is told that 2.0.0 is running. The install on disk is
    // still 1.0.0, so the version check at the end of the test holds for this row too.
    QTest::newRow("same version") << "newer"
                                  << "2.0.0";
    QTest::newRow("empty feed") << "none"
                                << "1.0.0";
}

void TestUpdaterEngine::noUpdateWithoutNewerRelease()
{
    QFETCH(QString, mode);
    QFETCH(QString, running);
    StandIn standIn;
    QVERIFY2(standIn.isRunning(), qPrintable(standIn.errorString()));
    Install install;
    QVERIFY(offer(standIn, {{QStringLiteral("mode"), mode}, {QStringLiteral("version"), QStringLiteral("2.0.0")}}));
    Run run(install, standIn, running);
    QVERIFY(run.engine->start(nullptr));
    run.engine->checkForUpdates();
    QTRY_VERIFY_WITH_TIMEOUT(run.settled(), 60000);
    // One notice and no error: having nothing newer is a normal result, even when the feed is
    // empty.
    QCOMPARE(run.none, 1);
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(archiveRequests(standIn), 0);
    QCOMPARE(install.stagingFolders(), QStringList());
    QCOMPARE(install.layout.currentVersion(), QStringLiteral("1.0.0"));
}

void TestUpdaterEngine::informationOnlyIsNotDownloaded()
{
    StandIn standIn;
    QVERIFY2(standIn.isRunning(), qPrintable(standIn.errorString()));
    Install install;
    QVERIFY(offer(standIn, {{QStringLiteral("mode"), QStringLiteral("informationOnly")}}));
    Run run(install, standIn);
    QSignalSpy dismissed(run.engine.get(), &UpdaterEngine::dismissUpdateInstallation);
    QVERIFY(run.engine->start(nullptr));
    run.engine->checkForUpdatesInBackground();
    // Waits for the offer itself, since a dismissed one never makes settled() true.
    QTRY_COMPARE_WITH_TIMEOUT(run.found.size(), 1, 60000);
    QVERIFY(run.found.first().informationOnly);
    // Needs no wait of its own: the reply is given in the same signal handler that records the
    // item, so the dismissal has already been announced.
    QCOMPARE(dismissed.size(), 1);
    QVERIFY(!run.engine->sessionInProgress());
    QCOMPARE(archiveRequests(standIn), 0);
    QCOMPARE(install.stagingFolders(), QStringList());
}

void TestUpdaterEngine::idleOutsideUserInstall()
{
    StandIn standIn;
    QVERIFY2(standIn.isRunning(), qPrintable(standIn.errorString()));
    Install install;
    // A newer release is really on offer, so the zero feed requests at the end show that the
    // engine did not ask, not that there was nothing to find.
    QVERIFY(offer(standIn, {{QStringLiteral("mode"), QStringLiteral("newer")}}));
    SignedUpdaterEngine::Options options;
    options.prefix = install.dir.path();
    options.runningVersion = QStringLiteral("1.0.0");
    // The running program lies outside the prefix, although a valid install exists inside it. That
    // mismatch alone must keep the engine idle.
    options.executablePath = QCoreApplication::applicationFilePath(); // a build tree
    SignedUpdaterEngine engine(options);
    const QUrl feed = standIn.url(QStringLiteral("/download/appcast.xml"));
    engine.setFeedAddressProvider([feed] { return feed; });
    QStringList lines;
    connect(&engine, &SignedUpdaterEngine::step, this, [&](const QString &line) { lines << line; });
    // Being idle is not a failure: start() succeeds, isActive() is false and a single step line
    // gives the reason.
    QVERIFY(engine.start(nullptr));
    QVERIFY(!engine.isActive());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("not a user install")), qPrintable(lines.first()));
    // Through the manager: no check, no button; a press ends in plain idle.
    AppUpdateManager manager(&engine, QStringLiteral("1.0.0"), feed);
    manager.start();
    manager.performPrimaryAction();
    QCOMPARE(manager.stateKind(), AppUpdateManager::Kind::Idle);
    QVERIFY(!manager.showsButton());
    QVERIFY(!manager.isBusy());
    QCOMPARE(requestsOf(standIn, QStringLiteral("/download/appcast.xml")), 0);
}

void TestUpdaterEngine::managerDownloadsSilentlyAndInstallsOnRequest()
{
    StandIn standIn;
    QVERIFY2(standIn.isRunning(), qPrintable(standIn.errorString()));
    Install install;
    // Large enough for many data callbacks.
    QVERIFY(offer(standIn,
                  {{QStringLiteral("mode"), QStringLiteral("newer")},
                   {QStringLiteral("version"), QStringLiteral("3.0.0")},
                   {QStringLiteral("filler"), 4 * 1024 * 1024}}));
    SignedUpdaterEngine::Options options;
    options.prefix = install.dir.path();
    options.runningVersion = QStringLiteral("1.0.0");
    options.executablePath = install.executable();
    options.publicKeyPem = readFile(sourcePath("tests/standin/keys/update-test-public.pem"));
    // The installed program is not launched in this test, which looks only at the manager's states
    // and the files on disk.
    options.relaunch = false;
    SignedUpdaterEngine engine(options);
    AppUpdateManager manager(&engine, QStringLiteral("1.0.0"), standIn.url(QStringLiteral("/download/appcast.xml")));
    int terminations = 0;
    // Replaces the real shutdown with a counter, since quitting would end the test process.
    manager.setTerminate([&] { ++terminations; });
    QList<double> progress;
    QList<bool> busy;
    connect(&manager, &AppUpdateManager::stateChanged, this, [&] {
        // Negative progress is left out, so the list holds only values that can be compared as
        // percentages.
        if (manager.stateKind() == AppUpdateManager::Kind::Downloading && manager.progress() >= 0)
            progress << manager.progress();
        busy << manager.isBusy();
    });
    manager.start();
    QTRY_COMPARE_WITH_TIMEOUT(manager.stateKind(), AppUpdateManager::Kind::ReadyToInstall, 60000);
    // Silent: never busy, and the state moved only on whole percents.
    QVERIFY(!busy.contains(true));
    QVERIFY(progress.size() >= 2);
    // Whole percents from 0 to 100 give at most 101 different values, however many data callbacks
    // arrive.
    QVERIFY(progress.size() <= 101);
    for (qsizetype i = 1; i < progress.size(); ++i)
        QVERIFY(int(progress[i] * 100) > int(progress[i - 1] * 100));
    QCOMPARE(progress.last(), 1.0);
    QCOMPARE(manager.stateVersion(), QStringLiteral("3.0.0"));
    // A finished download must leave the active version alone until the user asks for the install.
    QCOMPARE(install.layout.currentVersion(), QStringLiteral("1.0.0"));

    manager.performPrimaryAction();
    QCOMPARE(manager.stateKind(), AppUpdateManager::Kind::Installing);
    QCOMPARE(install.layout.currentVersion(), QStringLiteral("3.0.0"));
    // The files are switched inside the call above, but the request to quit may come later through
    // the event loop, so it is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(terminations, 1, 10000);
}

void TestUpdaterEngine::rollbackReturnsToPrevious()
{
    Install install;
    QTemporaryDir unpacked;
    const QString tree = unpacked.filePath(QStringLiteral("ploq-2.0.0"));
    QDir().mkpath(tree + QStringLiteral("/bin"));
    QFile program(tree + QStringLiteral("/bin/ploq"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    program.close();
    // install() and rollback() return an error text, so an empty string means success. The layout
    // is used directly here, without engine, feed or signature.
    QCOMPARE(install.layout.install(tree, QStringLiteral("2.0.0")), QString());
    QCOMPARE(install.layout.currentVersion(), QStringLiteral("2.0.0"));
    QCOMPARE(install.layout.rollback(), QString());
    QCOMPARE(install.layout.currentVersion(), QStringLiteral("1.0.0"));
    // Rolling back swaps the two versions: 2.0.0 is not discarded but becomes the previous one.
    QCOMPARE(install.layout.previousVersion(), QStringLiteral("2.0.0"));
    // Names that could leave the folder are never used.
    QVERIFY(!UserInstall::isSafeVersion(QStringLiteral("../2")));
    QVERIFY(!UserInstall::isSafeVersion(QStringLiteral("2/3")));
    QVERIFY(!UserInstall::isSafeVersion(QString()));
}

void TestUpdaterEngine::stampedVersion_data()
{
    QTest::addColumn<QByteArray>("stamp"); // empty: no VERSION file
    QTest::addColumn<QString>("reported");
    QTest::newRow("stamped") << QByteArray("70.1.0\n") << QStringLiteral("70.1.0");
    QTest::newRow("no file") << QByteArray() << QStringLiteral("1.0.0");
    // A lone newline is not an empty stamp, so the file does get written and the fallback is
    // tested on blank content, unlike the row above.
    QTest::newRow("empty file") << QByteArray("\n") << QStringLiteral("1.0.0");
    QTest::newRow("leaves the folder") << QByteArray("../../x") << QStringLiteral("1.0.0");
    // One trailing newline is accepted, as the first row shows, but a second line makes the whole
    // stamp invalid instead of using 2.0.
    QTest::newRow("two lines") << QByteArray("2.0\n3.0\n") << QStringLiteral("1.0.0");
    // A hundred digits contain no forbidden character, so only the length can cause the rejection.
    QTest::newRow("too long") << QByteArray(100, '7') << QStringLiteral("1.0.0");
}

void TestUpdaterEngine::stampedVersion()
{
    QFETCH(QByteArray, stamp);
    QFETCH(QString, reported);
    QTemporaryDir tree;
    QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("bin"))));
    if (!stamp.isEmpty()) {
        // Local to this block, so the file is closed and its contents are on disk before the stamp
        // is read.
        QFile file(tree.filePath(QStringLiteral("VERSION")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stamp);
    }
    // The program itself is never created. Its path is enough, because VERSION is looked up one
    // level above the bin folder.
    QCOMPARE(UserInstall::stampedVersion(tree.filePath(QStringLiteral("bin/ploq")), QStringLiteral("1.0.0")), reported);
}

void TestUpdaterEngine::waitForExitSeesAnUnreapedProcessAsGone()
{
    // The launcher of the old version may not have collected it yet when the
    // new one starts; the new one must not wait for that.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    // Leaves without running the exit handlers and destructors the child inherited, which belong
    // to the test process.
    if (child == 0)
        _exit(0);
    // Must come before waitpid(): until it is collected, the exited child keeps its pid, and a
    // plain check for the pid's existence would report it as alive until the timeout.
    const bool gone = waitForExit(child, 60000);
    int status = 0;
    // The child is collected before the result is checked, so a failed check does not leave it
    // behind.
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(gone);
}

PLOQ_TEST_MAIN(TestUpdaterEngine)
#include "tst_updaterengine.moc"
