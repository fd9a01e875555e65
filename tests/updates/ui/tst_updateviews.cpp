// The update button and the update pop-up in a real window over the update
// manager: titles, the required and optional forms, and the backdrop that
// keeps clicks from the screen behind it.
#include "installedservices.h"
#include "testmain.h"
#include "updates/manager/appupdatemanager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// The QML modules are linked in statically, and a static plugin has to be imported by name.
// Without this the scene's "import Ploq.Updates" would not resolve.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_UpdatesPlugin)

using namespace ploq::updates;
using Kind = AppUpdateManager::Kind;

namespace {
// An engine that does nothing by itself. It counts the checks a user starts, and the tests emit
// its signals directly to move the manager along.
class QuietEngine : public UpdaterEngine
{
public:
    bool start(QString *) override { return true; }
    void checkForUpdatesInBackground() override { }
    void checkForUpdates() override { ++userChecks; }
    bool canCheckForUpdates() const override { return true; }
    bool sessionInProgress() const override { return false; }
    void found(const QString &version)
    {
        const UpdateItem item {version, version, false};
        // The manager's answer is discarded. A download therefore goes on only when a test emits
        // the next signal.
        emit updateFound(item, {false, 0}, [](UpdateChoice) {});
    }
    int userChecks = 0;
};

// A window with the update button and the pop-up over a real manager. The views reach the manager
// through its static instance and not through a property, so one Scene can exist at a time. Call
// load() and check its result before using the lookups, which go through the window.
struct Scene
{
    QuietEngine engine;
    AppUpdateManager manager {&engine, QStringLiteral("1.5"), QUrl(QStringLiteral("https://u.example/appcast.xml"))};
    QQmlEngine qml;
    std::unique_ptr<QQuickWindow> window;

    // Set before any QML is loaded, because the scene's bindings read AppUpdateManager as soon as
    // they are created.
    Scene() { AppUpdateManager::setInstance(&manager); }
    ~Scene()
    {
        // The window goes first, while the manager its bindings read is still the instance. Left
        // to the member order, it would be destroyed after the instance had been cleared.
        window.reset();
        AppUpdateManager::setInstance(nullptr);
    }
    bool load()
    {
        qml.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&qml);
        // Everything behind the pop-up adds to behindClicks, so one number shows whether any input
        // got through. One button is declared before the overlay and one after it; z: -1 puts the
        // later one underneath as well. Their strong focus policy makes them places where Tab
        // could escape to.
        c.setData(R"(
import QtQuick
import QtQuick.Controls.Basic
import Ploq.Updates
ApplicationWindow {
    width: 900; height: 600; visible: true
    property int behindClicks: 0
    MouseArea { anchors.fill: parent; onClicked: parent.Window.window.behindClicks++ }
    UpdateAppButton { x: 20; y: 20; visible: AppUpdateManager.showsButton }
    Button { objectName: "behindBefore"; x: 300; y: 20; text: "Before"; focusPolicy: Qt.StrongFocus
             onClicked: parent.Window.window.behindClicks++ }
    UpdatePopUpOverlay { anchors.fill: parent }
    Button { objectName: "behindAfter"; x: 400; y: 20; z: -1; text: "After"; focusPolicy: Qt.StrongFocus
             onClicked: parent.Window.window.behindClicks++ }
})",
                  QUrl());
        if (c.isError())
            qWarning() << c.errors();
        // create() hands the object to the caller, so the pointer takes ownership. If the QML has
        // errors the result is null and load() returns false.
        window.reset(qobject_cast<QQuickWindow *>(c.create()));
        // Mouse and key events need a window that is really on screen.
        return window && QTest::qWaitForWindowExposed(window.get());
    }
    QQuickItem *find(const char *name) const { return window->findChild<QQuickItem *>(QLatin1String(name)); }
    // The item has to exist; unlike shown(), this does not check for null.
    QString text(const char *name) const { return find(name)->property("text").toString(); }
    bool shown(const char *name) const
    {
        QQuickItem *item = find(name);
        // A missing item counts as not shown. isVisible() also takes the parents into account, so
        // a button inside a hidden pop-up is not shown.
        return item && item->isVisible();
    }
    void click(QQuickItem *item) const
    {
        // The click goes to a point in the window, not to the item, so whatever lies on top there
        // receives it. This is what lets the tests notice an item that is covered.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    }
};
}

class TestUpdateViews : public QObject
{
    Q_OBJECT
private slots:
    void buttonFollowsTheManager();
    void optionalPopupHidesOnNotNow();
    void requiredPopupCannotBeDismissed();
    void keyboardStaysInThePopup_data();
    void keyboardStaysInThePopup();
};

void TestUpdateViews::buttonFollowsTheManager()
{
    Scene s;
    QVERIFY(s.load());
    QVERIFY(!s.shown("updateAppButton"));
    // A silent download: shown, enabled, the plain title.
    s.engine.found(QStringLiteral("2.1"));
    QTRY_VERIFY(s.shown("updateAppButton"));
    QCOMPARE(s.text("updateAppButtonTitle"), QStringLiteral("Update App"));
    QVERIFY(s.find("updateAppButton")->isEnabled());
    // Pressed: busy with the progress.
    s.click(s.find("updateAppButton"));
    // The press requested the download that was already running; it did not start a check.
    QCOMPARE(s.manager.isBusy(), true);
    emit s.engine.expectedDownloadLength(200);
    emit s.engine.downloadDataReceived(85);
    // 85 of 200 bytes is 42.5%, cut to 42.
    QTRY_COMPARE(s.text("updateAppButtonTitle"), QStringLiteral("Downloading 42%"));
    QVERIFY(!s.find("updateAppButton")->isEnabled());
    // A failure: enabled again; a press starts a new check.
    emit s.engine.updaterError(QStringLiteral("refused: the archive is not signed"), [] {});
    QTRY_COMPARE(s.text("updateAppButtonTitle"), QStringLiteral("Update App"));
    QVERIFY(s.find("updateAppButton")->isEnabled());
    s.click(s.find("updateAppButton"));
    // Exactly one: the first press, during the download, added none.
    QCOMPARE(s.engine.userChecks, 1);
    // The button lies over the window's mouse area, so its presses must not fall through.
    QCOMPARE(s.window->property("behindClicks").toInt(), 0);
}

void TestUpdateViews::optionalPopupHidesOnNotNow()
{
    Scene s;
    QVERIFY(s.load());
    QVERIFY(!s.shown("updatePopUpOverlay"));
    // Requested with nothing found and nothing required, which gives the optional form.
    s.manager.setIsPopupRequested(true);
    QTRY_VERIFY(s.shown("updatePopUpOverlay"));
    QCOMPARE(s.find("updatePopUpView")->size(), QSizeF(466, 405));
    QCOMPARE(s.text("updatePopUpTitle"), QStringLiteral("New Update Available"));
    QVERIFY(s.shown("notNowButton"));
    // The backdrop takes clicks; the window behind gets none.
    QTest::mouseClick(s.window.get(), Qt::LeftButton, {}, QPoint(10, 590));
    // The click was in the bottom left corner of the 900 by 600 window. It neither closes the
    // pop-up nor reaches the mouse area.
    QVERIFY(s.shown("updatePopUpOverlay"));
    QCOMPARE(s.window->property("behindClicks").toInt(), 0);
    // "Update Now" before anything is found starts a check.
    s.click(s.find("updateNowButton"));
    // The pop-up stays open after this press, so "Not Now" can still be clicked below.
    QCOMPARE(s.engine.userChecks, 1);
    s.click(s.find("notNowButton"));
    QTRY_VERIFY(!s.shown("updatePopUpOverlay"));
    // The button lowers the request in the manager, and the overlay hides as a result.
    QVERIFY(!s.manager.isPopupRequested());
}

void TestUpdateViews::requiredPopupCannotBeDismissed()
{
    Scene s;
    QVERIFY(s.load());
    s.manager.setIsPopupRequested(true);
    // Starts from the optional form, so that the change to the required one is seen in an open
    // pop-up.
    QTRY_VERIFY(s.shown("notNowButton"));
    // The found update reaches the required version: the form changes at once.
    s.manager.applyForceUpdate({true, QStringLiteral("2.0"), {}});
    // 2.1 is at least the required 2.0, and 2.0 is newer than the running 1.5, so the update
    // becomes required here.
    s.engine.found(QStringLiteral("2.1"));
    QTRY_COMPARE(s.text("updatePopUpTitle"), QStringLiteral("Update Required"));
    QVERIFY(!s.shown("notNowButton"));
    QTest::mouseClick(s.window.get(), Qt::LeftButton, {}, QPoint(10, 590));
    QVERIFY(s.shown("updatePopUpOverlay"));
    QCOMPARE(s.window->property("behindClicks").toInt(), 0);
    // Dropping "Not Now" earlier does not hide a required update either.
    s.manager.setIsPopupRequested(false);
    // The request is gone, but the requirement alone keeps the pop-up up.
    QVERIFY(s.shown("updatePopUpOverlay"));
}

void TestUpdateViews::keyboardStaysInThePopup_data()
{
    QTest::addColumn<bool>("required");
    QTest::addColumn<QStringList>("tabStops"); // focused after each Tab
    // Four tabs go round the two buttons twice, which shows that the focus wraps inside the
    // pop-up.
    QTest::newRow("optional") << false
                              << QStringList {"updateNowButton", "notNowButton", "updateNowButton", "notNowButton"};
    // With "Not Now" hidden there is one stop, and Tab has to come back to it.
    QTest::newRow("required") << true << QStringList {"updateNowButton", "updateNowButton", "updateNowButton"};
}

void TestUpdateViews::keyboardStaysInThePopup()
{
    QFETCH(bool, required);
    QFETCH(QStringList, tabStops);
    Scene s;
    QVERIFY(s.load());
    if (required) {
        s.manager.applyForceUpdate({true, QStringLiteral("2.0"), {}});
        s.engine.found(QStringLiteral("2.1"));
    } else {
        s.manager.setIsPopupRequested(true);
    }
    // The overlay itself takes the focus when it appears, so the first Tab lands on its first
    // button. Sending keys before that would start from somewhere else.
    QTRY_VERIFY(s.find("updatePopUpOverlay") && s.find("updatePopUpOverlay")->hasActiveFocus());
    const auto focused = [&] {
        QQuickItem *item = s.window->activeFocusItem();
        // With nothing focused the name is empty, which matches no stop and fails the comparison.
        return item ? item->objectName() : QString();
    };
    for (const QString &stop : tabStops) {
        QTest::keyClick(s.window.get(), Qt::Key_Tab);
        QCOMPARE(focused(), stop);
    }
    QTest::keyClick(s.window.get(), Qt::Key_Backtab);
    // One step back gives the same button in both forms: from "Not Now" in the optional one, and
    // round to itself in the required one.
    QCOMPARE(focused(), QStringLiteral("updateNowButton"));
    QVERIFY(!s.find("behindBefore")->hasActiveFocus());
    QVERIFY(!s.find("behindAfter")->hasActiveFocus());
    // Space on the focused "Update Now" is the same as a click.
    QTest::keyClick(s.window.get(), Qt::Key_Space);
    // The same press has two results. In the required form an update has been found, so its
    // download turns busy; in the optional form nothing has been found and a check starts.
    if (required)
        QTRY_VERIFY(s.manager.isBusy());
    else
        QTRY_COMPARE(s.engine.userChecks, 1);
    QCOMPARE(s.window->property("behindClicks").toInt(), 0);
}

PLOQ_TEST_MAIN_WITH_SERVICES(TestUpdateViews)
#include "tst_updateviews.moc"
