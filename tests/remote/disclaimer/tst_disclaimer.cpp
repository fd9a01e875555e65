// The package's one-time disclaimer: the decision and the setting it shares
// with the app's own notice, the agreement line, and the sheet in a real window.
#include "common/settings.h"
#include "installedservices.h"
#include "remote/disclaimer/disclaimerpresenter.h"
#include "testmain.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Drives DisclaimerPresenter against a real settings file, first by direct calls and then through
// the PackageDisclaimerSheet type in an exposed window. init() opens an ini file named after the
// running test function, and the tests build a local presenter on it, call
// showDisclaimerIfNeeded() and wait for isShown(). Accepting stores HasShownDisclaimer, closes the
// sheet and then runs the caller's callback, so that one setting decides whether a later call
// shows a sheet. Showing is deferred to the event loop and needs an attached view, while an
// earlier acceptance is reported inside the call.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_RemotePlugin)

using namespace ploq::remote;

namespace {
// The argument reaches only the additional information text, so a data row can change that block
// and leave the rest of the sheet as it is.
DisclaimerPresenter::Texts texts(const QString &additional = QStringLiteral("More to know."))
{
    DisclaimerPresenter::Texts t;
    t.title = QStringLiteral("Before you start");
    t.description = QStringLiteral("This package shows remote settings.");
    t.additionalInformationTitle = QStringLiteral("Additional information");
    // The trailing space belongs to the text: the presenter puts none before the first link, as
    // the "Agree" row of agreementLine shows.
    t.agreementText = QStringLiteral("By continuing you agree to our ");
    t.privacyPolicyText = QStringLiteral("Privacy Policy");
    t.privacyPolicyURL = QStringLiteral("https://example.com/privacy");
    t.termsAndConditionsText = QStringLiteral("Terms");
    t.termsAndConditionsURL = QStringLiteral("https://example.com/terms");
    t.importantNote = QStringLiteral("Important: nothing is shared.");
    t.additionalInformationText = additional;
    t.buttonText = QStringLiteral("I Agree");
    return t;
}
}

class TestDisclaimer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void acceptedBeforeDismissesAtOnce();
    void showsOnTheNextTurnAndAcceptStores();
    void noWindowShowsNothing();
    void additionalBlockNeedsText_data();
    void additionalBlockNeedsText();
    void agreementLine_data();
    void agreementLine();
    void sheetInAWindow();

private:
    // Declared before m_settings, so the settings object is destroyed first, while its directory
    // still exists.
    QTemporaryDir m_dir;
    // Replaced by init() before each test function and each data row. Presenters hold a raw
    // pointer to it, which works because they are locals that are gone by the time of the next
    // init().
    std::unique_ptr<Settings> m_settings;
};

void TestDisclaimer::init()
{
    // The file name comes from the function, not from the data row, so rows of one test share a
    // file. The two data-driven tests never call accept(), so no row leaves an acceptance behind
    // that would stop the next row's sheet.
    m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction())));
}

void TestDisclaimer::acceptedBeforeDismissesAtOnce()
{
    // The app's own data-use notice writes the same setting.
    m_settings->setValue(Settings::HasShownDisclaimer, true);
    DisclaimerPresenter presenter(m_settings.get());
    // Takes the place of a sheet in a window. noWindowShowsNothing leaves this call out and gets
    // no sheet.
    presenter.attachView();
    int dismissed = 0;
    presenter.showDisclaimerIfNeeded(texts(), [&] { ++dismissed; });
    QCOMPARE(dismissed, 1); // synchronously
    // A sheet wrongly queued by the call would appear in this turn, so the check after it covers
    // more than the call itself.
    QCoreApplication::processEvents();
    QVERIFY(!presenter.isShown());
}

void TestDisclaimer::showsOnTheNextTurnAndAcceptStores()
{
    DisclaimerPresenter presenter(m_settings.get());
    presenter.attachView();
    QStringList dismissed;
    presenter.showDisclaimerIfNeeded(texts(), [&] {
        // Stored and closed before the caller hears of it.
        QVERIFY(m_settings->value(Settings::HasShownDisclaimer).toBool());
        dismissed << QStringLiteral("first");
    });
    // Still hidden when the call returns, which is why the tests wait for isShown() before they
    // read a title or accept.
    QVERIFY(!presenter.isShown());
    QTRY_VERIFY_WITH_TIMEOUT(presenter.isShown(), 10000);
    QCOMPARE(presenter.title(), QStringLiteral("Before you start"));
    // Showing must not count as consent: the setting stays unset until accept(), so a user who
    // leaves the sheet unanswered is still due to see it.
    QVERIFY(!m_settings->value(Settings::HasShownDisclaimer, false).toBool());
    presenter.accept();
    QVERIFY(!presenter.isShown());
    QCOMPARE(dismissed, QStringList {"first"});
    presenter.accept(); // nothing shown: nothing happens
    QCOMPARE(dismissed.size(), 1);
    // Accepted now: a later call dismisses at once.
    presenter.showDisclaimerIfNeeded(texts(), [&] { dismissed << QStringLiteral("later"); });
    QCOMPARE(dismissed, (QStringList {"first", "later"}));

    // Two calls before acceptance: two sheets, one after the other.
    m_settings->setValue(Settings::HasShownDisclaimer, false);
    QStringList order;
    DisclaimerPresenter::Texts second = texts();
    // Only the title differs, so it tells which of the two queued sheets is on screen.
    second.title = QStringLiteral("Second");
    presenter.showDisclaimerIfNeeded(texts(), [&] { order << QStringLiteral("a"); });
    // Both calls are made while the setting is false. Accepting the first sheet stores true, yet
    // the second must still be shown, because its caller waits for its own callback.
    presenter.showDisclaimerIfNeeded(second, [&] { order << QStringLiteral("b"); });
    QTRY_VERIFY_WITH_TIMEOUT(presenter.isShown(), 10000);
    // Gives the second call its turn while the first sheet is up. The check after accept() does
    // not wait, so the second sheet has to be lined up by then.
    QCoreApplication::processEvents();
    presenter.accept();
    QVERIFY(presenter.isShown());
    QCOMPARE(presenter.title(), QStringLiteral("Second"));
    presenter.accept();
    QVERIFY(!presenter.isShown());
    QCOMPARE(order, (QStringList {"a", "b"}));
}

void TestDisclaimer::noWindowShowsNothing()
{
    DisclaimerPresenter presenter(m_settings.get());
    int dismissed = 0;
    presenter.showDisclaimerIfNeeded(texts(), [&] { ++dismissed; });
    // Two turns, so a show deferred by one event, or by an event posted from that event, would be
    // seen.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!presenter.isShown());
    QCOMPARE(dismissed, 0);
    // Tests for the key itself and not for its value: even a stored false would be a write without
    // consent.
    QVERIFY(!m_settings->contains(Settings::HasShownDisclaimer));
}

void TestDisclaimer::additionalBlockNeedsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::newRow("text") << "More." << true;
    QTest::newRow("empty") << "" << false;
    // Text of nothing but spaces, tabs and line breaks counts as empty, so no block appears with a
    // heading and nothing under it.
    QTest::newRow("spaces and line breaks") << " \n\t \r\n " << false;
    QTest::newRow("text among spaces") << "  x  " << true;
}

void TestDisclaimer::additionalBlockNeedsText()
{
    QFETCH(QString, text);
    QFETCH(bool, shown);
    DisclaimerPresenter presenter(m_settings.get());
    presenter.attachView();
    presenter.showDisclaimerIfNeeded(texts(text));
    QTRY_VERIFY_WITH_TIMEOUT(presenter.isShown(), 10000);
    QCOMPARE(presenter.hasAdditionalInformation(), shown);
}

void TestDisclaimer::agreementLine_data()
{
    QTest::addColumn<QString>("agreement");
    QTest::addColumn<QString>("privacyURL");
    QTest::addColumn<QString>("expected");
    // Qt::blue, which agreementLine() passes as the link colour, written as it must appear in the
    // markup.
    const QString blue = QStringLiteral("<font color=\"#0000ff\">");
    QTest::newRow("two links") << "I agree to "
                               << "https://example.com/privacy"
                               << "I agree to <a href=\"https://example.com/privacy\">" + blue
            + "Privacy Policy</font></a> &amp; <a href=\"https://example.com/terms\">" + blue + "Terms</font></a>.";
    QTest::newRow("no space before the first link is added") << "Agree"
                                                             << "https://example.com/privacy"
                                                             << "Agree<a href=\"https://example.com/privacy\">" + blue
            + "Privacy Policy</font></a> &amp; <a href=\"https://example.com/terms\">" + blue + "Terms</font></a>.";
    // Only the anchor is dropped: the words keep their colour, and the terms link beside them is
    // unaffected.
    QTest::newRow("an address that is no URL gives blue text only") << "A "
                                                                    << "not a url"
                                                                    << "A " + blue
            + "Privacy Policy</font> &amp; <a href=\"https://example.com/terms\">" + blue + "Terms</font></a>.";
    // Escaping covers the caller's words and the address alike: "<b>" becomes "&lt;b&gt;", and
    // "a=1&b=2" becomes "a=1&amp;b=2" inside the href.
    QTest::newRow("the caller's text is never markup")
        << "<b>x</b> & "
        << "https://example.com/p?a=1&b=2"
        << "&lt;b&gt;x&lt;/b&gt; &amp; <a href=\"https://example.com/p?a=1&amp;b=2\">" + blue
            + "Privacy Policy</font></a> &amp; <a href=\"https://example.com/terms\">" + blue + "Terms</font></a>.";
}

void TestDisclaimer::agreementLine()
{
    QFETCH(QString, agreement);
    QFETCH(QString, privacyURL);
    QFETCH(QString, expected);
    DisclaimerPresenter presenter(m_settings.get());
    presenter.attachView();
    DisclaimerPresenter::Texts t = texts();
    t.agreementText = agreement;
    t.privacyPolicyURL = privacyURL;
    presenter.showDisclaimerIfNeeded(t);
    QTRY_VERIFY_WITH_TIMEOUT(presenter.isShown(), 10000);
    QCOMPARE(presenter.agreementLine(QColor(Qt::blue)), expected);
}

void TestDisclaimer::sheetInAWindow()
{
    DisclaimerPresenter presenter(m_settings.get());
    QList<QUrl> opened;
    presenter.setUrlOpener([&](const QUrl &url) { opened << url; });
    // The QML below passes no presenter to the sheet, so the instance has to be set before the
    // engine loads it. Being declared before the engine, the presenter also outlives the items
    // that use it.
    DisclaimerPresenter::setInstance(&presenter);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import Ploq.Remote
        ApplicationWindow { width: 900; height: 700; visible: true; PackageDisclaimerSheet {} }
    )");
    // QML that fails to load leaves no root object, so this must pass before constFirst() is
    // called on the list.
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QVERIFY(QTest::qWaitForWindowExposed(window));

    int dismissed = 0;
    // The test does not call attachView() here, so the sheet can appear only if the loaded QML
    // attaches itself. The blank text should hide the additional block.
    presenter.showDisclaimerIfNeeded(texts(QStringLiteral(" \n ")), [&] { ++dismissed; });
    QQuickItem *button = nullptr;
    // The lookup is repeated on each try because the button may not exist until the sheet opens.
    // The width matters too: the click position is worked out from the button's size.
    QTRY_VERIFY_WITH_TIMEOUT((button = window->findChild<QQuickItem *>("disclaimerAcceptButton")) && button->isVisible()
                                 && button->width() > 0,
                             10000);
    auto *sheet = window->findChild<QObject *>("packageDisclaimerSheet");
    // The window is 900 wide, so 600 shows that the sheet keeps its own width and does not fill
    // the window.
    QCOMPARE(sheet->property("width").toReal(), 600.0);
    QVERIFY(!window->findChild<QQuickItem *>("disclaimerAdditionalBlock")->isVisible());
    auto *description = window->findChild<QQuickItem *>("disclaimerDescription");
    QCOMPARE(description->property("horizontalAlignment").toInt(), int(Qt::AlignJustify));
    QCOMPARE(description->property("textFormat").toInt(), int(Qt::PlainText));

    // Escape does not close it; the accept button does, and stores the setting.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(presenter.isShown());
    // mouseClick() takes window coordinates, so the button's local centre is mapped to the scene
    // first.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    QTRY_COMPARE_WITH_TIMEOUT(dismissed, 1, 10000);
    QVERIFY(m_settings->value(Settings::HasShownDisclaimer).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!button->isVisible(), 10000);

    presenter.openLink(QStringLiteral("https://example.com/terms"));
    QCOMPARE(opened, QList<QUrl> {QUrl(QStringLiteral("https://example.com/terms"))});
    // The presenter is a local, so the shared pointer must be cleared before it goes out of scope.
    DisclaimerPresenter::setInstance(nullptr);
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
PLOQ_TEST_MAIN_WITH_SERVICES(TestDisclaimer)
#include "tst_disclaimer.moc"
