// The update manager over a scripted engine: version and feed rules, the
// forced-update rule and the state machine's transitions.
#include "remote/config/remoteconfigstore.h"
#include "remote/launch/homeremoteobserver.h"
#include "testmain.h"
#include "updates/manager/appupdatemanager.h"
#include "updates/manager/feedaddress.h"
#include "updates/manager/remotebinding.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace ploq::updates;
using Kind = AppUpdateManager::Kind;

namespace {
// Stands in for the real updater. It counts the calls the manager makes into it, and run() plays
// the engine's callbacks back in a chosen order. Answers the manager gives through reply() land in
// choices, and the counters and that list are what the tests compare. Nothing here is
// asynchronous: each callback is emitted directly from run(), so a test can look at the manager as
// soon as run() returns.
class ScriptedEngine : public UpdaterEngine
{
public:
    bool start(QString *) override { return startResult; }
    void checkForUpdatesInBackground() override { ++backgroundChecks; }
    void checkForUpdates() override { ++userChecks; }
    bool canCheckForUpdates() const override { return canCheck; }
    bool sessionInProgress() const override { return inSession; }

    // Asks for the address as a check would. The call matters beyond its result: until it has been
    // made, a new address in the remote section starts no background check.
    QUrl askFeed() const { return feedAddress(); }

    // Emits the callbacks named in a script of space-separated steps.
    void run(const QString &script)
    {
        // A step is a name with an optional argument after the first colon, so "length:100" gives
        // "length" and "100". A step with an unknown name is recorded as a failure of the running
        // test, but the loop goes on with the steps after it.
        for (const QString &stepText : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString name = stepText.section(QLatin1Char(':'), 0, 0);
            const QString arg = stepText.section(QLatin1Char(':'), 1);
            // Without an argument the item is version 2.1, which is newer than the 1.5 the fixture
            // runs. The item is built for number arguments too, where it goes unused.
            const UpdateItem item {arg.isEmpty() ? QStringLiteral("2.1") : arg,
                                   arg.isEmpty() ? QStringLiteral("2.1") : arg, false};
            if (name == QLatin1String("checkStarted"))
                emit userInitiatedCheckStarted();
            else if (name == QLatin1String("found"))
                emit updateFound(item, {false, 0}, reply());
            else if (name == QLatin1String("foundByUser"))
                emit updateFound(item, {true, 0}, reply());
            else if (name == QLatin1String("foundStaged"))
                emit updateFound(item, {false, UpdateSessionInfo::StageInstalling}, reply());
            else if (name == QLatin1String("info"))
                emit updateFound({item.version, item.displayVersion, true}, {false, 0}, reply());
            else if (name == QLatin1String("valid"))
                emit validUpdateFound(item);
            else if (name == QLatin1String("downloadStarted"))
                emit downloadStarted();
            else if (name == QLatin1String("length"))
                emit expectedDownloadLength(arg.toULongLong());
            else if (name == QLatin1String("data"))
                emit downloadDataReceived(arg.toULongLong());
            else if (name == QLatin1String("extract"))
                emit extractionStarted();
            else if (name == QLatin1String("ready"))
                emit readyToInstallAndRelaunch(reply());
            else if (name == QLatin1String("onQuit"))
                emit willInstallUpdateOnQuit(item, [this] { ++immediateInstalls; });
            else if (name == QLatin1String("installing"))
                emit installing(false);
            else if (name == QLatin1String("installed"))
                emit updateInstalledAndRelaunched(true, [this] { ++acks; });
            else if (name == QLatin1String("error"))
                emit updaterError(QStringLiteral("The feed is gone."), [this] { ++acks; });
            else if (name == QLatin1String("none"))
                emit noUpdateFound(QString(), [this] { ++acks; });
            else if (name == QLatin1String("dismiss"))
                emit dismissUpdateInstallation();
            else if (name == QLatin1String("abort"))
                emit updateAborted(QStringLiteral("gone"));
            else
                QTest::qFail(qPrintable(QStringLiteral("unknown step ") + stepText), __FILE__, __LINE__);
        }
    }

    // Each callback gets its own reply, but they all append to the one list. A reply the manager
    // keeps for later therefore shows up in choices at the moment it is used, not when it was
    // handed over.
    ChoiceReply reply()
    {
        return [this](UpdateChoice choice) { choices.append(choice); };
    }

    bool startResult = true;
    bool canCheck = true;
    bool inSession = false;
    int backgroundChecks = 0;
    int userChecks = 0;
    int immediateInstalls = 0;
    int acks = 0;
    QList<UpdateChoice> choices;
};

// The address expected whenever the remote section names nothing usable.
const QUrl BuiltIn(QStringLiteral("https://updates.example/download/appcast.xml"));

// A manager running version 1.5 over a scripted engine. The engine is declared first because the
// manager receives its address: it is built before the manager and destroyed after it.
struct Fixture
{
    ScriptedEngine engine;
    AppUpdateManager manager {&engine, QStringLiteral("1.5"), BuiltIn};
    int terminations = 0;
    Fixture()
    {
        // Counts the request to quit in place of ending the test process.
        manager.setTerminate([this] { ++terminations; });
    }
    // Runs a script where "primary" presses the update button.
    void run(const QString &script)
    {
        // Engine steps are collected until a "primary" and played before the button is pressed,
        // which keeps the written order. "found primary onQuit" becomes run("found "), a press,
        // then run("onQuit "). The trailing blank does no harm because the engine skips empty
        // parts, and for the same reason a script that starts with "primary" plays nothing first.
        QString pending;
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("primary")) {
                engine.run(pending);
                pending.clear();
                manager.performPrimaryAction();
            } else {
                pending += step + QLatin1Char(' ');
            }
        }
        // Plays the steps after the last press, or the whole script when there was no press.
        engine.run(pending);
    }
};
}

// Each slot builds its own Fixture, so no state passes from one test or data row to the next. Qt
// Test runs a slot once for each row that the slot of the same name ending in _data adds.
class TestUpdateManager : public QObject
{
    Q_OBJECT
private slots:
    void versionRule_data();
    void versionRule();
    void feedAddress_data();
    void feedAddress();
    void forcedRule_data();
    void forcedRule();
    void transitions_data();
    void transitions();
    void installOnRequestQuitsAfterDelay();
    void progressPublishesOnWholePercent();
    void titlesFollowBusyStates();
    void checksAgainWhenFeedMoves();
    void requiredUpdateRaisesPopup();
    void remoteSectionDrivesManager();
};

// The rows ask whether the first version is strictly newer, so equal versions give false. Pieces
// between dots are compared as numbers from the left, and a missing piece counts as 0: for "1.2.1"
// against "1.2" the third piece decides, 1 over 0.
void TestUpdateManager::versionRule_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("newer");
    QTest::newRow("longer wins") << "1.2.1"
                                 << "1.2" << true;
    QTest::newRow("trailing zero equal") << "1.2"
                                         << "1.2.0" << false;
    // As numbers 10 is above 9; compared as text, "1.10" would sort before "1.9".
    QTest::newRow("numeric not text") << "1.10"
                                      << "1.9" << true;
    QTest::newRow("equal") << "2.0"
                           << "2.0" << false;
    QTest::newRow("1.0 vs 1") << "1.0"
                              << "1" << false;
    // "0b" is not a number and counts as 0, which makes both sides 2.0. The next row swaps them to
    // show that neither is newer.
    QTest::newRow("suffix counts as 0") << "2.0b"
                                        << "2.0" << false;
    QTest::newRow("suffix counts as 0, other way") << "2.0"
                                                   << "2.0b" << false;
    // "x" becomes 0 in the second place, and 0 is below 4. Were it dropped, 1.5 would beat 1.4 and
    // the answer would flip.
    QTest::newRow("text keeps its place") << "1.x.5"
                                          << "1.4" << false;
    // The comparison goes on past the text: 1.0.5 against 1.0.4 is decided by the last piece.
    QTest::newRow("text keeps its place, later piece") << "1.x.5"
                                                       << "1.0.4" << true;
    // Unlike text, an empty piece takes no place: "1..2" reads as 1.2, which beats 1.1. Kept as 0
    // it would be 1.0.2 and lose.
    QTest::newRow("empty pieces dropped") << "1..2"
                                          << "1.1" << true;
    QTest::newRow("both empty") << ""
                                << "" << false;
    QTest::newRow("against empty") << "2.0"
                                   << "" << true;
    // A sign is accepted as part of a number, so "+2" is 2.
    QTest::newRow("signed piece") << "1.+2"
                                  << "1.1" << true;
    QTest::newRow("negative") << "-1"
                              << "0" << false;
    // A blank is not trimmed away: " 2" counts as 0, which is below 1. Read as 2 it would be
    // newer.
    QTest::newRow("blank in piece") << "1. 2"
                                    << "1.1" << false;
    QTest::newRow("remote number 2 vs running 2") << "2.0"
                                                  << "2" << false;
    // The piece has twenty digits, more than a 64-bit integer can hold. It counts as 0 like other
    // text, so an overflow cannot make a version look new.
    QTest::newRow("huge piece is not a number") << "1.99999999999999999999"
                                                << "1.1" << false;
}

void TestUpdateManager::versionRule()
{
    QFETCH(QString, version);
    QFETCH(QString, other);
    QFETCH(bool, newer);
    QCOMPARE(AppUpdateManager::isVersion(version, other), newer);
}

// An expected value of BuiltIn means the entry is refused and the fallback is used. Accepted are
// https addresses and, for loopback, plain http.
void TestUpdateManager::feedAddress_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("trimmed") << QVariant(QStringLiteral(" https://h/a.xml\n"))
                             << QUrl(QStringLiteral("https://h/a.xml"));
    // QUrl lower-cases a scheme when it parses, so a refusal here means that the text itself is
    // looked at, with case counting.
    QTest::newRow("capital scheme") << QVariant(QStringLiteral("HTTPS://h/a.xml")) << BuiltIn;
    QTest::newRow("ftp") << QVariant(QStringLiteral("ftp://h/a")) << BuiltIn;
    QTest::newRow("empty") << QVariant(QString()) << BuiltIn;
    QTest::newRow("number") << QVariant(42) << BuiltIn;
    // An invalid QVariant marks the row where the key is left out of the section altogether.
    QTest::newRow("missing") << QVariant() << BuiltIn;
    QTest::newRow("plain http") << QVariant(QStringLiteral("http://h/a.xml")) << BuiltIn;
    QTest::newRow("http to loopback") << QVariant(QStringLiteral("http://127.0.0.1:8080/a.xml"))
                                      << QUrl(QStringLiteral("http://127.0.0.1:8080/a.xml"));
    QTest::newRow("no scheme") << QVariant(QStringLiteral("h/a.xml")) << BuiltIn;
    // The scheme is right, but a host name cannot contain a blank, so the prefix alone is not
    // enough to be accepted.
    QTest::newRow("does not parse") << QVariant(QStringLiteral("https://h a/%zz")) << BuiltIn;
}

void TestUpdateManager::feedAddress()
{
    QFETCH(QVariant, value);
    QFETCH(QUrl, expected);
    QVariantMap section;
    if (value.isValid())
        section.insert(QStringLiteral("AppcastURL"), value);
    // The free function is checked alone first, then the same section is sent through a manager to
    // show that both give one result.
    QCOMPARE(appcastURL(section, BuiltIn), expected);
    // The manager hands the same address to the engine and remembers it.
    Fixture f;
    // With the switch off and a required version below the running 1.5, nothing but the feed
    // address can have an effect.
    f.manager.applyForceUpdate({false, QStringLiteral("1.0"), section});
    QCOMPARE(f.engine.askFeed(), expected);
}

void TestUpdateManager::forcedRule_data()
{
    QTest::addColumn<bool>("shouldForce");
    QTest::addColumn<QString>("required");
    QTest::addColumn<QString>("found"); // empty: nothing found yet
    QTest::addColumn<bool>("requiredResult");
    QTest::newRow("found reaches required") << true << "2.0"
                                            << "2.1" << true;
    QTest::newRow("found below required") << true << "2.0"
                                          << "1.9" << false;
    QTest::newRow("found equals required") << true << "2.0"
                                           << "2.0" << true;
    QTest::newRow("nothing found") << true << "2.0"
                                   << "" << false;
    // 1.5 is not newer than the running 1.5, so the app already satisfies the rule and finding 2.1
    // forces nothing.
    QTest::newRow("required equals running") << true << "1.5"
                                             << "2.1" << false;
    QTest::newRow("switch off") << false << "2.0"
                                << "2.1" << false;
}

void TestUpdateManager::forcedRule()
{
    QFETCH(bool, shouldForce);
    QFETCH(QString, required);
    QFETCH(QString, found);
    QFETCH(bool, requiredResult);
    // Section first, then the found update; and the other order.
    for (bool sectionFirst : {true, false}) {
        // A new fixture for each order, since the update found in the first round would otherwise
        // still be known in the second.
        Fixture f;
        const AppUpdateManager::ForceUpdate section {shouldForce, required, {}};
        if (sectionFirst)
            f.manager.applyForceUpdate(section);
        // An empty version must skip the step: "found:" without an argument would announce 2.1.
        if (!found.isEmpty())
            f.engine.run(QStringLiteral("found:") + found);
        if (!sectionFirst)
            f.manager.applyForceUpdate(section);
        QCOMPARE(f.manager.isUpdateRequired(), requiredResult);
        // No pop-up was requested here, so it can only be showing because the update is required.
        QCOMPARE(f.manager.showsPopup(), requiredResult);
    }
}

// Each row plays a script on a new fixture and gives the end state with what the engine was told
// on the way. Busy is separate from the kind of state: the same download is silent when the engine
// found it by itself and busy once the user has asked for it.
void TestUpdateManager::transitions_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<Kind>("kind");
    // Empty in most states; the version when ready to install, the error's message when failed.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("userChecks");
    QTest::addColumn<int>("installs"); // install answers plus immediate installs
    QTest::addColumn<int>("dismissals");

    QTest::newRow("user check starts") << "checkStarted" << Kind::Checking << "" << true << 0 << 0 << 0;
    // The manager accepts the update without asking, which is the one install answer, yet stays
    // not busy because nobody requested it.
    QTest::newRow("found: silent download") << "found" << Kind::Downloading << "" << false << 0 << 1 << 0;
    QTest::newRow("found by user: busy download")
        << "checkStarted foundByUser" << Kind::Downloading << "" << true << 0 << 1 << 0;
    // An item that only carries information is answered with Dismiss, never Install.
    QTest::newRow("information only dismissed") << "downloadStarted info" << Kind::Idle << "" << false << 0 << 0 << 1;
    // The update is already downloaded, so accepting it would install it. The reply is held until
    // the user presses the button, hence no install answer yet.
    QTest::newRow("found staged waits") << "foundStaged" << Kind::ReadyToInstall << "2.1" << false << 0 << 0 << 0;
    // This callback brings no reply, so the state moves on without an answer being counted.
    QTest::newRow("valid found from idle") << "valid" << Kind::Downloading << "" << false << 0 << 0 << 0;
    QTest::newRow("valid found keeps failed")
        << "error valid" << Kind::Failed << "The feed is gone." << false << 0 << 0 << 0;
    QTest::newRow("extracting") << "found extract" << Kind::Extracting << "" << false << 0 << 1 << 0;
    // The one install answer belongs to "found"; the reply that comes with "ready" is held.
    QTest::newRow("ready to install") << "found ready" << Kind::ReadyToInstall << "2.1" << false << 0 << 1 << 0;
    QTest::newRow("will install on quit") << "found onQuit" << Kind::ReadyToInstall << "2.1" << false << 0 << 1 << 0;
    QTest::newRow("error fails") << "found error" << Kind::Failed << "The feed is gone." << false << 0 << 1 << 0;
    QTest::newRow("no update idles") << "checkStarted none" << Kind::Idle << "" << false << 0 << 0 << 0;
    QTest::newRow("installed idles") << "installing installed" << Kind::Idle << "" << false << 0 << 0 << 0;
    QTest::newRow("abort without progress idles") << "found abort" << Kind::Idle << "" << false << 0 << 1 << 0;
    // 42 of 100 bytes are known to have arrived, and that progress is enough for the download
    // state to survive the abort. The row before has none and goes idle.
    QTest::newRow("abort with progress keeps it")
        << "found length:100 data:42 abort" << Kind::Downloading << "" << false << 0 << 1 << 0;
    QTest::newRow("dismiss idles") << "found dismiss" << Kind::Idle << "" << false << 0 << 1 << 0;
    QTest::newRow("dismiss keeps ready") << "found ready dismiss" << Kind::ReadyToInstall << "2.1" << false << 0 << 1
                                         << 0;
    QTest::newRow("dismiss keeps failed")
        << "error dismiss" << Kind::Failed << "The feed is gone." << false << 0 << 0 << 0;
    // The update button.
    QTest::newRow("primary in idle checks") << "primary" << Kind::Idle << "" << false << 1 << 0 << 0;
    // The press asks for a check but does not change the state itself. The failure stays until the
    // engine reports something new.
    QTest::newRow("primary in failed checks")
        << "error primary" << Kind::Failed << "The feed is gone." << false << 1 << 0 << 0;
    QTest::newRow("primary while checking does nothing")
        << "checkStarted primary" << Kind::Checking << "" << true << 0 << 0 << 0;
    QTest::newRow("primary while installing does nothing")
        << "installing primary" << Kind::Installing << "" << true << 0 << 0 << 0;
    // The press starts no check and no second download. It records the request, which turns the
    // running download busy.
    QTest::newRow("primary during silent download waits")
        << "found primary" << Kind::Downloading << "" << true << 0 << 1 << 0;
    // Two installs: the answer to "found", then the immediate install callback, used as soon as it
    // arrives because the request is waiting.
    QTest::newRow("requested download installs when ready")
        << "found primary onQuit" << Kind::Installing << "" << true << 0 << 2 << 0;
    // The same wait during extraction. Here both installs are answers, one to "found" and one to
    // "ready".
    QTest::newRow("requested extraction installs when ready")
        << "found extract primary ready" << Kind::Installing << "" << true << 0 << 2 << 0;
    QTest::newRow("primary in ready installs")
        << "found onQuit primary" << Kind::Installing << "" << true << 0 << 2 << 0;
    // Dismissing drops the held reply while the state still says ready. With nothing left to
    // answer, the press starts a check instead: one check, no install.
    QTest::newRow("dismissed ready without callback checks")
        << "foundStaged dismiss primary" << Kind::ReadyToInstall << "2.1" << false << 1 << 0 << 0;
    // The request from the press outlives the check it started, so the staged update is installed
    // when found and is not held for a second press.
    QTest::newRow("staged found by user installs")
        << "primary checkStarted foundStaged" << Kind::Installing << "" << true << 1 << 1 << 0;
    QTest::newRow("error clears the request")
        << "found primary error" << Kind::Failed << "The feed is gone." << false << 0 << 1 << 0;
    // Each "found" is answered with Install, giving two. The download is not busy because the
    // error ended the earlier request.
    QTest::newRow("after error a new download is silent")
        << "found primary error found" << Kind::Downloading << "" << false << 0 << 2 << 0;
}

void TestUpdateManager::transitions()
{
    QFETCH(QString, script);
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(bool, busy);
    QFETCH(int, userChecks);
    QFETCH(int, installs);
    QFETCH(int, dismissals);

    Fixture f;
    // Every callback and press has been handled by the time this returns, so the comparisons need
    // no waiting.
    f.run(script);
    QCOMPARE(f.manager.stateKind(), kind);
    QCOMPARE(f.manager.state().text, text);
    QCOMPARE(f.manager.isBusy(), busy);
    // The button is hidden in just two states, idle and checking.
    QCOMPARE(f.manager.showsButton(), kind != Kind::Idle && kind != Kind::Checking);
    QCOMPARE(f.engine.userChecks, userChecks);
    QCOMPARE(f.engine.backgroundChecks, 0);
    // An install can reach the engine in two ways, as an answer to a reply or through the callback
    // of an install on quit, so both are added.
    QCOMPARE(f.engine.choices.count(UpdateChoice::Install) + f.engine.immediateInstalls, installs);
    QCOMPARE(f.engine.choices.count(UpdateChoice::Dismiss), dismissals);
    // Each acknowledgement handed in was given at once.
    const int ackSteps = int(script.count(QLatin1String("error")) + script.count(QLatin1String("none"))
                             + script.count(QLatin1String("installed")));
    // The expected number is found by searching the script's text. "installing" does not contain
    // "installed" and is not counted; a new step name containing one of the three words would
    // upset the sum.
    QCOMPARE(f.engine.acks, ackSteps);
}

void TestUpdateManager::installOnRequestQuitsAfterDelay()
{
    Fixture f;
    // No request yet, so the install callback is held and the button offers the update.
    f.run(QStringLiteral("found onQuit"));
    QCOMPARE(f.manager.helpText(), QStringLiteral("Version 2.1 is available. Click to update now."));
    f.manager.performPrimaryAction();
    QCOMPARE(f.engine.immediateInstalls, 1);
    QCOMPARE(f.manager.stateKind(), Kind::Installing);
    QCOMPARE(f.terminations, 0); // not at once: the state shows first
    // Waits up to ten seconds but goes on as soon as the count is 1, so the delay itself is not
    // fixed by this test.
    QTRY_COMPARE_WITH_TIMEOUT(f.terminations, 1, 10000);
    // The callback is used once: a second press does nothing.
    f.manager.performPrimaryAction();
    QCOMPARE(f.engine.immediateInstalls, 1);
}

void TestUpdateManager::progressPublishesOnWholePercent()
{
    Fixture f;
    f.run(QStringLiteral("found downloadStarted"));
    QCOMPARE(f.manager.progress(), -1.0);
    // Attached after the setup so that the changes made by the first two steps are not counted.
    QSignalSpy changes(&f.manager, &AppUpdateManager::stateChanged);
    f.engine.run(QStringLiteral("data:500")); // no length known yet
    QCOMPARE(changes.size(), 0);
    // -1 stands for unknown, as long as there is no total to divide by.
    QCOMPARE(f.manager.progress(), -1.0);
    // The 500 bytes that came before the length still count: 500 + 5 of 1000 is 0.505. The two
    // steps together give a single signal.
    f.engine.run(QStringLiteral("length:1000 data:5"));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(f.manager.progress(), 0.505);
    f.engine.run(QStringLiteral("data:3 data:1")); // 50.8%, 50.9%
    // 508 and 509 bytes are still within the 50th percent, so listeners are not told. The tenth
    // byte since the length was set makes 510 and crosses to 51.
    QCOMPARE(changes.size(), 1);
    f.engine.run(QStringLiteral("data:1")); // 51.0%
    QCOMPARE(changes.size(), 2);
    f.engine.run(QStringLiteral("data:900")); // past the end
    // 510 + 900 is 1410 of 1000, which is held at 1.
    QCOMPARE(f.manager.progress(), 1.0);
    // A new download starts counting from zero.
    f.engine.run(QStringLiteral("downloadStarted length:0 data:10"));
    // A length of 0 is treated like no length, which also avoids dividing by it.
    QCOMPARE(f.manager.progress(), -1.0);
}

void TestUpdateManager::titlesFollowBusyStates()
{
    // Passed in so that the expected titles do not depend on the language of the machine.
    const QString en = QStringLiteral("en");
    Fixture f;
    QCOMPARE(f.manager.actionTitle(QStringLiteral("Update App"), en), QStringLiteral("Update App"));
    // A silent download has progress but keeps the caller's title; the percentage appears once the
    // press makes it busy. 427 of 1000 is 42.7%, shown as 42 because it is cut, not rounded.
    f.run(QStringLiteral("found length:1000 data:427"));
    QCOMPARE(f.manager.actionTitle(QStringLiteral("Update App"), en), QStringLiteral("Update App"));
    f.manager.performPrimaryAction();
    QCOMPARE(f.manager.actionTitle(QStringLiteral("Update App"), en), QStringLiteral("Downloading 42%"));
    // Starting again clears the byte count and the length, so there is no percentage to show. The
    // user's request remains, which keeps the title a busy one.
    f.engine.run(QStringLiteral("downloadStarted"));
    QCOMPARE(f.manager.actionTitle(QStringLiteral("Update Now"), en), QStringLiteral("Preparing Update…"));
    f.engine.run(QStringLiteral("extract"));
    QCOMPARE(f.manager.actionTitle(QStringLiteral("Update Now"), en), QStringLiteral("Preparing Update…"));
    // The request made during the download is still waiting, so this installs without another
    // press.
    f.engine.run(QStringLiteral("onQuit"));
    QCOMPARE(f.manager.actionTitle(QStringLiteral("Update Now"), en), QStringLiteral("Installing…"));
    Fixture failed;
    failed.run(QStringLiteral("error"));
    QCOMPARE(failed.manager.helpText(), QStringLiteral("The feed is gone."));
    QCOMPARE(failed.manager.actionTitle(QStringLiteral("Update App"), en), QStringLiteral("Update App"));
}

void TestUpdateManager::checksAgainWhenFeedMoves()
{
    Fixture f;
    // The switch is off in these sections, leaving the address as the only thing that changes.
    const auto section = [](const QString &url) {
        return AppUpdateManager::ForceUpdate {false, QStringLiteral("1.0"), {{QStringLiteral("AppcastURL"), url}}};
    };
    // Before the engine has asked for an address, a new one starts nothing.
    f.manager.applyForceUpdate(section(QStringLiteral("https://a.example/appcast.xml")));
    QCOMPARE(f.engine.backgroundChecks, 0);
    // This is the point from which the manager can tell that the address has moved. Sending the
    // same one again is not a move.
    QCOMPARE(f.engine.askFeed(), QUrl(QStringLiteral("https://a.example/appcast.xml")));
    f.manager.applyForceUpdate(section(QStringLiteral("https://a.example/appcast.xml")));
    QCOMPARE(f.engine.backgroundChecks, 0);
    // A session in progress: nothing now, the next value tries again.
    f.engine.inSession = true;
    f.manager.applyForceUpdate(section(QStringLiteral("https://b.example/appcast.xml")));
    QCOMPARE(f.engine.backgroundChecks, 0);
    f.engine.inSession = false;
    // The address is the same as in the call before, but it still differs from the one the engine
    // last asked for, so the skipped check is made now.
    f.manager.applyForceUpdate(section(QStringLiteral("https://b.example/appcast.xml")));
    QCOMPARE(f.engine.backgroundChecks, 1);
    // An unusable address falls back to the built-in one, which also moved.
    QCOMPARE(f.engine.askFeed(), QUrl(QStringLiteral("https://b.example/appcast.xml")));
    // Plain http to another host is refused, so the address in force goes from b.example to the
    // built-in one. That is a move like any other and starts the second check.
    f.manager.applyForceUpdate(section(QStringLiteral("http://c.example/appcast.xml")));
    QCOMPARE(f.engine.backgroundChecks, 2);
    QCOMPARE(f.engine.askFeed(), BuiltIn);
}

void TestUpdateManager::requiredUpdateRaisesPopup()
{
    Fixture f;
    QSignalSpy shown(&f.manager, &AppUpdateManager::showsPopupChanged);
    f.manager.setIsPopupRequested(true);
    f.manager.setIsPopupRequested(false); // "Not Now"
    // One signal for raising the request and one for lowering it.
    QCOMPARE(shown.size(), 2);
    // 2.0 is newer than the running 1.5, but a requirement alone does not show the pop-up: an
    // update that meets it has to be found first.
    f.manager.applyForceUpdate({true, QStringLiteral("2.0"), {}});
    QVERIFY(!f.manager.showsPopup());
    f.engine.run(QStringLiteral("found:2.1"));
    QVERIFY(f.manager.isUpdateRequired());
    // Shown although the user has already turned the request down.
    QVERIFY(f.manager.showsPopup());
    // The section drops the requirement: the pop-up goes unless requested.
    f.manager.applyForceUpdate({false, QStringLiteral("2.0"), {}});
    QVERIFY(!f.manager.showsPopup());
}

void TestUpdateManager::remoteSectionDrivesManager()
{
    Fixture f;
    // Built with empty services; the test supplies the values itself through applyNodeValue().
    ploq::remote::RemoteConfigStore store {ploq::remote::RemoteConfigStore::Services {}};
    store.setRunningVersion(QStringLiteral("1.5"));
    ploq::remote::HomeRemoteObserver home {&store};
    home.start();
    // Connects the three: the store's update section goes to the manager, and so does the home
    // observer's pop-up request.
    bindRemoteConfiguration(&f.manager, &store, &home);
    const auto node = [](const char *json) { return QJsonDocument::fromJson(json).object(); };

    // Before anything arrives the store's defaults give the built-in feed.
    QTRY_COMPARE(f.engine.askFeed(), BuiltIn);

    store.applyNodeValue(node(R"({"ForceUpdate":{"ShouldForceUpdate":true,"ShouldShowUpdatePopup":true,
        "AppVersion":"2.0","AppcastURL":"https://a.example/appcast.xml"}})"));
    // The waiting form runs the event loop until the value has come through the binding.
    QTRY_COMPARE(f.engine.askFeed(), QUrl(QStringLiteral("https://a.example/appcast.xml")));
    // The pop-up flag of the home screen's rule reaches the manager.
    QTRY_VERIFY(f.manager.isPopupRequested());
    QVERIFY(f.manager.showsPopup());
    f.engine.run(QStringLiteral("found:2.1"));
    QVERIFY(f.manager.isUpdateRequired());

    // "Not Now" lowers the request in the manager only; the required update keeps the pop-up.
    f.manager.setIsPopupRequested(false);
    QVERIFY(home.updatePopupRequested());
    QVERIFY(f.manager.showsPopup());

    // The section stops requiring an update and names no usable feed.
    store.applyNodeValue(node(R"({"ForceUpdate":{"ShouldForceUpdate":false,"AppVersion":"2.0","AppcastURL":7}})"));
    // Waits for the new section to arrive; the two checks after it can then compare directly. The
    // address is the number 7, not text, so the built-in feed returns. The pop-up goes because the
    // request was lowered above.
    QTRY_VERIFY(!f.manager.isUpdateRequired());
    QCOMPARE(f.engine.askFeed(), BuiltIn);
    QVERIFY(!f.manager.showsPopup());
}

// The moc include below is needed because the class with Q_OBJECT is declared in this source file
// and not in a header.
PLOQ_TEST_MAIN(TestUpdateManager)
#include "tst_updatemanager.moc"
