// Network monitor, launch at login, the support mail and links, and the
// one-time rating question driven through its real dialog.
#include "consolecapture.h"
#include "testmain.h"

#include "common/settings.h"
#include "shell/services/launchatloginmanager.h"
#include "shell/services/networkmonitor.h"
#include "shell/services/ratingprompt.h"
#include "shell/services/sharedhelper.h"
#include "shell/services/supportlinks.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

// Receives what QDesktopServices would hand to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with this name: setUrlHandler() is given "open" as text and finds it
    // through the meta-object.
    void open(const QUrl &url) { opened.append(url); }
};

// Exercises the shell services with the desktop replaced: addresses go to a recorder in place of
// the browser or mail program, settings and autostart entries lie in a temporary folder, and modal
// questions are answered by a timer. The tests share no service objects; each builds its own on
// fresh paths.
class TestShellServices : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    UrlRecorder m_urls;
    int m_count = 0;

    // The running number makes each path new, also between data rows. It goes in front of the
    // whole name, so a name like autostart/x gives something like 7-autostart/x, whose folder does
    // not exist yet and has to be made by the code under test.
    QString freshPath(const QString &name) { return m_dir.filePath(QStringLiteral("%1-%2").arg(++m_count).arg(name)); }
    std::unique_ptr<Settings> freshSettings() { return std::make_unique<Settings>(freshPath(QStringLiteral("s.ini"))); }
    static QString readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Answers the next modal message box once it is up, checking its texts.
    struct DialogSeen
    {
        bool shown = false;
        QString text, informative, defaultTitle;
        QStringList buttons;
    };
    // Has to be called before the dialog is opened: a modal dialog blocks its caller, but its
    // event loop still runs this timer, which finds the box and answers it. The object behind seen
    // must live until the timer is gone. After one answer the timer deletes itself; if no box
    // appears it goes on polling, and the caller has to delete it.
    QTimer *answerNextDialog(DialogSeen *seen, const std::function<void(QMessageBox *)> &answer)
    {
        auto *poll = new QTimer(this);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, this, [=] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before the answer, so one box is answered once. Deletion is deferred, which
            // lets the rest of this lambda run.
            poll->stop();
            poll->deleteLater();
            seen->shown = true;
            seen->text = box->text();
            seen->informative = box->informativeText();
            seen->defaultTitle = box->defaultButton() ? box->defaultButton()->text() : QString();
            for (QAbstractButton *b : box->buttons())
                seen->buttons << b->text();
            answer(box);
        });
        poll->start();
        return poll;
    }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_urls, "open");
        // File addresses are caught as well, so one that is passed on by mistake is recorded and
        // not opened.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
    }
    void init() { m_urls.opened.clear(); }

    // --- network monitor ---

    void reachabilityMapping_data()
    {
        QTest::addColumn<QNetworkInformation::Reachability>("reachability");
        QTest::addColumn<bool>("connected");
        QTest::newRow("online") << QNetworkInformation::Reachability::Online << true;
        // Not knowing counts as connected, so a system that cannot report its state is not taken
        // for offline.
        QTest::newRow("unknown") << QNetworkInformation::Reachability::Unknown << true;
        QTest::newRow("site") << QNetworkInformation::Reachability::Site << true;
        QTest::newRow("local link only") << QNetworkInformation::Reachability::Local << false;
        QTest::newRow("disconnected") << QNetworkInformation::Reachability::Disconnected << false;
    }
    void reachabilityMapping()
    {
        QFETCH(QNetworkInformation::Reachability, reachability);
        QFETCH(bool, connected);
        QCOMPARE(NetworkMonitor::connectedFor(reachability), connected);
    }

    void monitorPublishesOnItsThread()
    {
        NetworkMonitor first;
        NetworkMonitor second;
        QVERIFY(first.isConnected()); // connected until told otherwise
        QCoreApplication::processEvents();
        // Whatever this machine reports, start from a known state.
        first.publish(QNetworkInformation::Reachability::Online);
        second.publish(QNetworkInformation::Reachability::Online);
        QTRY_VERIFY(first.isConnected() && second.isConnected());

        QThread *seenOn = nullptr;
        // With a direct connection the lambda runs on the thread that emits. An automatic one
        // would move it to the receiver's thread and so report the GUI thread whoever emitted.
        connect(
            &first, &NetworkMonitor::isConnectedChanged, this, [&] { seenOn = QThread::currentThread(); },
            Qt::DirectConnection);
        std::unique_ptr<QThread> worker(QThread::create([&] {
            first.publish(QNetworkInformation::Reachability::Disconnected);
            second.publish(QNetworkInformation::Reachability::Disconnected);
        }));
        worker->start();
        // wait() blocks this thread without running its event loop, so changes queued by the
        // worker cannot have been taken yet when it returns. The check that follows depends on
        // this.
        QVERIFY(worker->wait(5000));
        QVERIFY(first.isConnected()); // not before the GUI thread takes it
        QTRY_VERIFY(!first.isConnected());
        QTRY_VERIFY(!second.isConnected());
        QCOMPARE(seenOn, QThread::currentThread());

        second.publish(QNetworkInformation::Reachability::Online);
        QTRY_VERIFY(second.isConnected());
        QVERIFY(!first.isConnected()); // monitors share no state
    }

    // --- launch at login ---

    void execQuoting_data()
    {
        // An Exec value is escaped twice: once for the quoted argument and once for the string in
        // the desktop file. A percent sign is doubled as well, because a single one starts a field
        // code.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/ploq"
                               << "\"/usr/bin/ploq\"";
        QTest::newRow("space") << "/opt/My Apps/ploq"
                               << "\"/opt/My Apps/ploq\"";
        // In the file each of the three reserved characters has two backslashes in front: one from
        // the quoting, doubled by the string escape.
        QTest::newRow("reserved") << "/opt/a\"b$c`d/ploq"
                                  << "\"/opt/a\\\\\"b\\\\$c\\\\`d/ploq\"";
        // One backslash becomes two by the quoting and four by the string escape.
        QTest::newRow("backslash") << "/opt/a\\b"
                                   << "\"/opt/a\\\\\\\\b\"";
        QTest::newRow("percent") << "/opt/100%/ploq"
                                 << "\"/opt/100%%/ploq\"";
    }
    void execQuoting()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(LaunchAtLoginManager::execValue(path), exec);
    }

    // Follows one entry from written, through hidden by the desktop, to removed. The manager takes
    // its state from the entry file, not from a stored setting.
    void autostartEntryRoundTrip()
    {
        // Needs XDG_CONFIG_HOME in the test's environment. The default path is just compared; the
        // writes below go to a temporary entry.
        QCOMPARE(LaunchAtLoginManager::defaultEntryPath(),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/app.ploq.Ploq.desktop"));
        auto settings = freshSettings();
        const QString entry = freshPath(QStringLiteral("autostart/app.ploq.Ploq.desktop"));
        LaunchAtLoginManager manager(settings.get(), entry, QStringLiteral("/opt/My Apps/ploq"));
        QVERIFY(!manager.isEnabled());
        QVERIFY(!manager.requiresApproval());
        QSignalSpy changed(&manager, &LaunchAtLoginManager::stateChanged);

        manager.apply(true);
        QVERIFY(manager.isEnabled());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(readAll(entry),
                 QStringLiteral("[Desktop Entry]\nType=Application\nName=Ploq\n"
                                "Exec=\"/opt/My Apps/ploq\"\nIcon=app.ploq.Ploq\n"
                                "Terminal=false\nX-GNOME-Autostart-enabled=true\n"));
        // Read back by a manager of a later run.
        QVERIFY(LaunchAtLoginManager(settings.get(), entry, QString()).isEnabled());

        // A desktop that hides the entry turns it off.
        QFile f(entry);
        QVERIFY(f.open(QIODevice::Append));
        f.write("Hidden=true\n");
        f.close();
        manager.refresh();
        QVERIFY(!manager.isEnabled());

        // The entry already counts as off, yet its file is still there; turning off has to remove
        // it.
        manager.apply(false);
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!manager.isEnabled());
        // Turning off what is not there is quiet.
        ConsoleCapture console;
        manager.apply(false);
        QVERIFY(!console.hasLineStartingWith(QStringLiteral("Launch at Login:")));
    }

    // The default is applied on the first configure() and a stored flag marks that as done, so a
    // user's later choice to turn it off survives the next start.
    void defaultAppliedOnce()
    {
        auto settings = freshSettings();
        const QString entry = freshPath(QStringLiteral("autostart/app.ploq.Ploq.desktop"));
        {
            LaunchAtLoginManager first(settings.get(), entry, QStringLiteral("/usr/bin/ploq"));
            first.configure();
            QVERIFY(first.isEnabled());
            QVERIFY(settings->value(Settings::LaunchAtLoginDidApplyDefault).toBool());
            first.apply(false); // the user turns it off
        }
        LaunchAtLoginManager second(settings.get(), entry, QStringLiteral("/usr/bin/ploq"));
        second.configure();
        QVERIFY(!second.isEnabled());
        QVERIFY(!QFile::exists(entry));

        // Flag lost while the entry is on: only the flag is stored again.
        second.apply(true);
        QFile f(entry);
        QVERIFY(f.open(QIODevice::Append));
        // A mark that a rewrite of the entry would lose, which is how the test sees that the file
        // was left alone.
        f.write("X-Mark=kept\n");
        f.close();
        settings->remove(Settings::LaunchAtLoginDidApplyDefault);
        LaunchAtLoginManager third(settings.get(), entry, QStringLiteral("/other/binary"));
        third.configure();
        QVERIFY(third.isEnabled());
        QVERIFY(readAll(entry).endsWith(QStringLiteral("X-Mark=kept\n")));
        QVERIFY(settings->value(Settings::LaunchAtLoginDidApplyDefault).toBool());
    }

    // The flag is stored after the entry has been written, so a failed first try leaves the
    // default still to be applied at the next start.
    void failedRegistrationRetriesNextLaunch()
    {
        auto settings = freshSettings();
        // A file where the autostart folder should be: the entry cannot be written.
        const QString blocker = freshPath(QStringLiteral("blocker"));
        QFile b(blocker);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.close();
        // The parent of the autostart folder is a regular file, so neither the folder nor the
        // entry can be created, whatever rights the test runs with.
        LaunchAtLoginManager manager(settings.get(), blocker + QStringLiteral("/autostart/app.ploq.Ploq.desktop"),
                                     QStringLiteral("/usr/bin/ploq"));
        ConsoleCapture console;
        manager.configure();
        QVERIFY(!manager.isEnabled());
        QVERIFY(console.hasLineStartingWith(QStringLiteral("Launch at Login: register failed \u2014 ")));
        // Asks for the key itself, since a stored false would read the same as none through
        // toBool().
        QVERIFY(!settings->contains(Settings::LaunchAtLoginDidApplyDefault));
    }

    // --- support mail and links ---

    void supportMail_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("systemVersion");
        QTest::addColumn<QByteArray>("expected");
        // Line breaks in the body are encoded as %0D%0A and spaces as %20, not as plus signs,
        // which a mail program may show literally. The subject decodes to "Support | Ploq".
        const QByteArray head = "mailto:support@ploq.app?subject=Support%20%7C%20Ploq&body="
                                "%0D%0A%0D%0A%0D%0A%0D%0A----------------------------------------"
                                "%0D%0AApp%20Version%3A%202.1%0D%0AMacOS%20Version%3A%20";
        QTest::newRow("germany") << "de"
                                 << "14.5.0" << head + "14.5.0%0D%0ACountry%3A%20DE";
        // A system name without a plain version passes unchanged, its slash and brackets encoded;
        // without a country the label stays with nothing after it.
        QTest::newRow("no region, system name")
            << ""
            << "Debian GNU/Linux 12 (bookworm)"
            << head + "Debian%20GNU%2FLinux%2012%20%28bookworm%29%0D%0ACountry%3A%20";
    }
    void supportMail()
    {
        QFETCH(QString, country);
        QFETCH(QString, systemVersion);
        QFETCH(QByteArray, expected);
        SharedHelper helper(QStringLiteral("Ploq"), QStringLiteral("2.1"), country, systemVersion);
        auto settings = freshSettings();
        settings->setValue(Settings::SupportEmailAddress, QStringLiteral("support@ploq.app"));
        SupportLinks links(settings.get(), &helper);
        links.openMailComposer();
        QCOMPARE(m_urls.opened.size(), 1);
        QCOMPARE(m_urls.opened.first().toEncoded(), expected);
        QVERIFY(!links.noMailProgramAlert());
    }

    // Nothing takes the mail: the user is told, and the address is on the
    // clipboard to paste into whatever they write mail with.
    void noMailProgramIsToldAndCopiesTheAddress()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QTemporaryDir emptyPath; // no xdg-open, no xdg-email, no mail program
        const QByteArray path = qgetenv("PATH");
        // With PATH pointing to an empty folder, Qt finds no program to hand the address to, so
        // opening it fails even on a machine that has a mail program.
        qputenv("PATH", emptyPath.path().toUtf8());
        // A failed check returns from the function at once; the guard restores PATH and the mail
        // handler even then, since later tests need both.
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", path);
            QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_urls, "open");
        });
        SharedHelper helper(QStringLiteral("Ploq"), QStringLiteral("2.1"), QStringLiteral("DE"), QStringLiteral("x"));
        auto settings = freshSettings();
        settings->setValue(Settings::SupportEmailAddress, QStringLiteral("support@ploq.app"));
        SupportLinks links(settings.get(), &helper);
        // Puts other text there first, so that finding the address proves this call copied it.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        QSignalSpy raised(&links, &SupportLinks::noMailProgramAlertChanged);
        links.openMailComposer();
        QVERIFY(links.noMailProgramAlert());
        QCOMPARE(raised.size(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("support@ploq.app"));
        QCOMPARE(links.supportEmailAddress(), QStringLiteral("support@ploq.app"));
        QVERIFY(m_urls.opened.isEmpty());
    }

    // An empty name becomes "App" and an empty version "1.0", while a system version that has no
    // numbers is passed on as it is.
    void helperFallbacks()
    {
        SharedHelper helper(QString(), QString(), QString(), QStringLiteral("not a version"));
        QCOMPARE(helper.appName(), QStringLiteral("App"));
        QCOMPARE(helper.versionNumber(), QStringLiteral("1.0"));
        QCOMPARE(helper.macOSVersion(), QStringLiteral("not a version"));
        QVERIFY(helper.emailBody().endsWith(QStringLiteral("\nCountry: ")));
        // Takes the leading three numbers and drops the rest: 6.1.0-13-amd64 gives 6.1.0.
        QCOMPARE(SharedHelper::threeNumbers(QStringLiteral("6.1.0-13-amd64")), QStringLiteral("6.1.0"));
        QCOMPARE(SharedHelper::runningSystemVersion().count(u'.'), 2);
    }

    // The running helper names the system as it is, and takes the country
    // from the app's language when the environment's locale has none.
    void systemAndCountryOfTheRunningHelper_data()
    {
        QTest::addColumn<QLocale>("environment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::newRow("environment region") << QLocale(QStringLiteral("fr_CA")) << "de"
                                            << "CA";
        QTest::newRow("C locale: the language's region") << QLocale::c() << "de"
                                                         << "DE";
        // A language without a region stands for its most likely one, so en gives US; in pt-BR the
        // region is written out.
        QTest::newRow("C locale, English") << QLocale::c() << "en"
                                           << "US";
        QTest::newRow("C locale, Brazilian Portuguese") << QLocale::c() << "pt-BR"
                                                        << "BR";
        QTest::newRow("nothing at all") << QLocale::c() << ""
                                        << "";
    }
    void systemAndCountryOfTheRunningHelper()
    {
        QFETCH(QLocale, environment);
        QFETCH(QString, language);
        QFETCH(QString, country);
        QCOMPARE(SharedHelper::countryOf(environment, language), country);
        const SharedHelper helper(language);
        QVERIFY(!SharedHelper::runningSystemName().isEmpty());
        QVERIFY2(helper.emailBody().contains(QStringLiteral("\nMacOS Version: ") + QSysInfo::prettyProductName()
                                             + QStringLiteral("\nCountry: ")),
                 qPrintable(helper.emailBody()));
    }

    // The question mark, equals signs and ampersand of the address are percent-encoded, so the
    // whole of it stays the recipient, and subject and body are the query's two fields. An empty
    // address gives an invalid URL.
    void mailAddressCannotAddHeaders()
    {
        const QUrl url = SupportLinks::supportMailUrl(QStringLiteral("a@b.c?bcc=x@y.z&x=1"), QStringLiteral("S"),
                                                      QStringLiteral("B"));
        QCOMPARE(url.toEncoded(), QByteArray("mailto:a@b.c%3Fbcc%3Dx@y.z%26x%3D1?subject=S&body=B"));
        QVERIFY(!SupportLinks::supportMailUrl(QString(), QStringLiteral("S"), QStringLiteral("B")).isValid());
    }

    void openURL_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web page") << "https://ploq.app/privacy" << true;
        QTest::newRow("plain http") << "http://ploq.app" << true;
        QTest::newRow("mail") << "mailto:support@ploq.app" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no address") << "not an address at all" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        // The scheme alone is not enough: a web address also needs a host.
        QTest::newRow("web without host") << "https://" << false;
    }
    // The return value and the recorder have to agree: an accepted address is opened once, a
    // refused one not at all. No helper is given, as opening an address does not need one.
    void openURL()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        auto settings = freshSettings();
        SupportLinks links(settings.get(), nullptr);
        QCOMPARE(links.openURL(address), opened);
        QCOMPARE(m_urls.opened.size(), opened ? 1 : 0);
        // The deployment defaults give every page an address.
        QCOMPARE(links.privacyPolicyURL(), QStringLiteral("https://ploq.app/privacy"));
        QVERIFY(!links.termsOfServiceURL().isEmpty() && !links.productPageURL().isEmpty());
    }

    // --- rating prompt ---

    void ratingYesThenNeverAgain()
    {
        auto settings = freshSettings();
        SupportLinks links(settings.get(), nullptr);
        RatingPrompt prompt(settings.get(), &links);

        DialogSeen seen;
        // Return presses the default button, so this also shows that Yes is the default.
        answerNextDialog(&seen, [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
        // The expected message is also a check: QtTest fails the test if it is not logged.
        QTest::ignoreMessage(QtInfoMsg, "Review requested; no store review on this platform");
        prompt.showRatingAlert();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("Help Us Grow - Enjoying the App? ❤️"));
        QCOMPARE(seen.informative, QStringLiteral("Your feedback helps us make this app even better"));
        QCOMPARE(seen.buttons,
                 (QStringList {QStringLiteral("     Yes, I Love it     "), QStringLiteral("     Not Really     ")}));
        QCOMPARE(seen.defaultTitle, QStringLiteral("     Yes, I Love it     "));
        QVERIFY(m_urls.opened.isEmpty());
        QVERIFY(Settings(settings->fileName()).value(Settings::RatingPopupShown).toBool());

        // Later quits, in this run or the next, ask nothing.
        DialogSeen again;
        // No box is expected, so this timer would keep running with a pointer to a local variable
        // unless it is deleted below. The QPointer becomes null if a box did appear and the timer
        // deleted itself, and deleting null does nothing.
        QPointer<QTimer> poll = answerNextDialog(&again, [](QMessageBox *box) { box->reject(); });
        prompt.showRatingAlert();
        Settings nextRun(settings->fileName());
        RatingPrompt(&nextRun, &links).showRatingAlert();
        QTest::qWait(50);
        QVERIFY(!again.shown);
        delete poll;
    }

    void ratingNotReallyOpensContactPage()
    {
        auto settings = freshSettings();
        settings->setValue(Settings::ContactPageURL, QStringLiteral("https://ploq.app/contact?from=rating"));
        SupportLinks links(settings.get(), nullptr);
        RatingPrompt prompt(settings.get(), &links);
        DialogSeen seen;
        answerNextDialog(&seen, [](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == RatingPrompt::NoTitle)
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        });
        prompt.showRatingAlert();
        QVERIFY(seen.shown);
        QCOMPARE(m_urls.opened, (QList<QUrl> {QUrl(QStringLiteral("https://ploq.app/contact?from=rating"))}));
        // Either answer uses up the one question.
        QVERIFY(settings->value(Settings::RatingPopupShown).toBool());
    }
};

PLOQ_TEST_MAIN(TestShellServices)
#include "tst_shellservices.moc"
