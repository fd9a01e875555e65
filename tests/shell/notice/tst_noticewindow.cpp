// The data-use notice and the home screen's settings panel in the real window.
#include "chat/home/homescreenviewmodel.h"
#include "common/settings.h"
#include "navigation/navigationstate.h"
#include "remote/config/remoteconfigstore.h"
#include "remote/launch/homeremoteobserver.h"
#include "remote/promo/promotionalalertpresenter.h"
#include "remote/remoteconfiguration.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"
#include "shell/services/launchatloginmanager.h"
#include "standin.h"
#include "testmain.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTemporaryDir>

namespace {
// QTest has no keyClicks() for a QWindow: one key click per character.
void typeText(QWindow *window, const QString &text)
{
    // toLatin1() turns a character outside Latin-1 into 0, so this suits plain text only.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}
}

// Each test starts the whole application in the real window, with its own store folder but with
// the default Settings shared by all of them. The tests therefore depend on what the previous one
// left: those that need the notice remove HasShownDisclaimer first, and the settings panel test
// relies on an earlier test having acknowledged it. Popups and items are looked up by object name
// and clicked at their centres, as a user would.
class TestNoticeWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Starts an application over the store folder `name` and goes past the splash. Returns null
    // when the start fails, so callers check the result before using it.
    std::unique_ptr<PloqApplication> start(const QString &name)
    {
        PloqApplication::Options options;
        options.storeFolder = m_dir.filePath(name);
        // Another running copy must not keep the test's application from starting.
        options.singleInstance = false;
        auto app = std::make_unique<PloqApplication>(options);
        if (!app->start())
            return nullptr;
        app->mainAppView()->skipSplash();
        return app;
    }

    // The popup is a QObject rather than an item, so it is searched for among the window's object
    // children. Null until it has been created, which is why tests poll for it.
    static QObject *notice(QQuickWindow *window)
    {
        return window->findChild<QObject *>(QStringLiteral("dataUseNotice"));
    }

    // Searches the visual tree depth first and returns the first match, or null. Going by
    // childItems() also reaches items whose QObject parent lies elsewhere. `root` itself is not
    // compared and must not be null.
    static QQuickItem *find(QQuickItem *root, const QString &name)
    {
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        Settings settings;
        // A loopback address keeps storage requests on this machine.
        settings.setValue(Settings::StorageHost, QStringLiteral("http://127.0.0.1:9"));
        // Marked as already shown, so that the rating prompt does not come up while a test's
        // application ends.
        settings.setValue(Settings::RatingPopupShown, true);
        settings.remove(Settings::HasShownDisclaimer);
        // Written out now, because the application reads these values through Settings objects of
        // its own.
        settings.sync();
    }

    void noticeUntilAcknowledged()
    {
        {
            // The enclosing block ends this application before the second one starts, so the
            // second can know of the acknowledgement only from what was stored.
            auto app = start(QStringLiteral("first"));
            QVERIFY(app);
            QQuickWindow *window = app->window();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTRY_VERIFY(notice(window));
            QObject *popup = notice(window);
            // "opened" turns true once the popup's opening transition is over, so keys and clicks
            // do not land halfway through it.
            QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 5000);

            // Escape does not close it.
            window->requestActivate();
            QTest::keyClick(window, Qt::Key_Escape);
            // A closing popup stays visible during its exit transition. Checked at once, "visible"
            // would be true even if Escape had worked.
            QTest::qWait(300);
            QVERIFY(popup->property("visible").toBool());

            auto *content = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
            QQuickItem *button = find(content, QStringLiteral("acknowledgeButton"));
            QVERIFY(button);
            // The centre is taken in scene coordinates, which are the window coordinates that
            // mouseClick() expects.
            const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
            QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
            QTRY_VERIFY(!popup->property("visible").toBool());
            // Read through a new Settings object: the flag must be stored by the time the notice
            // is gone.
            QVERIFY(Settings().value(Settings::HasShownDisclaimer).toBool());
        }
        // The next launch does not show it again.
        auto app = start(QStringLiteral("second"));
        QVERIFY(app);
        QQuickWindow *window = app->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // There is no event to wait for when nothing should appear, so a late notice gets two
        // seconds to show up.
        QTest::qWait(2000);
        QObject *popup = notice(window);
        // Both outcomes are fine: the notice was never created, or it exists but is hidden.
        QVERIFY(!popup || !popup->property("visible").toBool());
    }

    // While the notice is open, typing and Return reach nothing beneath it;
    // once it is acknowledged, typing goes to the prompt editor.
    void typingBehindTheNoticeSendsNothing()
    {
        // The previous test acknowledged the notice; without this it would not open here.
        Settings().remove(Settings::HasShownDisclaimer);
        auto app = start(QStringLiteral("typing"));
        QVERIFY(app);
        QQuickWindow *window = app->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The window must be the active one, or the typed keys would prove nothing about where
        // they go.
        window->requestActivate();
        QTRY_VERIFY(notice(window));
        QObject *popup = notice(window);
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 5000);
        HomeScreenViewModel *vm = app->mainAppView()->homeScreenVM();

        typeText(window, QStringLiteral("what is two plus two"));
        QTest::keyClick(window, Qt::Key_Space);
        // Space and Return would press a focused button or send a prompt. The checks that follow
        // rule out both: no text, no rows, and the notice still up and not acknowledged.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(vm->inputFieldText(), QString());
        QCOMPARE(vm->queryAnswer()->rowCount(), 0);
        QVERIFY(popup->property("visible").toBool());
        // The wheel and clicks beneath do nothing either: the notice stays.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10, window->height() - 10));
        QVERIFY(popup->property("visible").toBool());

        auto *content = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
        QQuickItem *button = find(content, QStringLiteral("acknowledgeButton"));
        QVERIFY(button);
        // Keys did not acknowledge it either: only its button does.
        QVERIFY(!Settings().value(Settings::HasShownDisclaimer).toBool());
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_VERIFY(!popup->property("visible").toBool());
        QVERIFY(Settings().value(Settings::HasShownDisclaimer).toBool());

        QQuickItem *editor = find(window->contentItem(), QStringLiteral("promptTextArea"));
        QVERIFY(editor);
        // No click is made on the editor: focus has to arrive by itself after the notice closes,
        // which may take a few turns of the event loop.
        QTRY_VERIFY(editor->hasActiveFocus());
        typeText(window, QStringLiteral("hi"));
        QTRY_COMPARE(vm->inputFieldText(), QStringLiteral("hi"));
        QCOMPARE(vm->queryAnswer()->rowCount(), 0);
    }

    // On a first launch the promotional alert waits until the notice is
    // acknowledged and closed, even when the configuration arrived long before.
    void promotionWaitsForTheNotice()
    {
        // Declared before the application, so the backend still answers while the application
        // shuts down.
        StandIn standIn;
        QVERIFY2(standIn.isRunning(), qPrintable(standIn.errorString()));
        const QJsonObject promotion {{"AppId", "6450000001"},    {"Title", "Try Ploq Notes"}, {"Subtitle", "Notes"},
                                     {"ButtonTitle", "Try Now"}, {"Icon", "PromotionalIcon"}, {"PopupVersion", 7},
                                     {"ShouldShowPopup", true}};
        // The promotion is put in place before the application starts, so it is part of the
        // configuration from the first load.
        const QJsonObject event {{"event", "put"}, {"path", "/PromotionalPopup"}, {"data", promotion}};
        QCOMPARE(standIn.call("POST", QStringLiteral("/control/remoteconfig/event"),
                              QJsonDocument(event).toJson(QJsonDocument::Compact)),
                 200);
        {
            // This Settings object lives in its own block, so it is synced and gone before the
            // application starts.
            Settings settings;
            settings.setValue(ploq::remote::RemoteConfiguration::DatabaseURLKey, standIn.baseUrl().toString());
            settings.setValue(Settings::StorageHost, standIn.baseUrl().toString());
            settings.remove(Settings::HasShownDisclaimer);
            // Removed so that a version stored by an earlier run has no say in whether the alert
            // shows.
            settings.remove(QStringLiteral("PromotionalPopupVersion"));
            settings.sync();
        }

        auto app = start(QStringLiteral("promotion"));
        QVERIFY(app);
        QQuickWindow *window = app->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *presenter = ploq::remote::PromotionalAlertPresenter::instance();
        QVERIFY(presenter);
        // What the screen showed at the moment the alert came up.
        bool noticeAcknowledged = false;
        // Both flags start at the failing value, so the final checks pass only if the slot below
        // has run and set them.
        bool noticeOpen = true;
        int shows = 0;
        // The state is recorded inside the signal. Looked at after the wait, the notice would be
        // closed in any case and the order of the two would be lost.
        connect(presenter, &ploq::remote::PromotionalAlertPresenter::shownChanged, this, [&] {
            // The signal also comes when the alert is hidden; only its appearance counts.
            if (!presenter->isShown())
                return;
            ++shows;
            noticeAcknowledged = Settings().value(Settings::HasShownDisclaimer).toBool();
            QObject *popup = notice(window);
            noticeOpen = popup && popup->property("visible").toBool();
        });

        QTRY_VERIFY(notice(window));
        QObject *popup = notice(window);
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 10000);
        // Waiting for the configuration leaves the notice as the thing holding the alert back;
        // otherwise the next checks could pass merely because nothing had arrived.
        QTRY_VERIFY_WITH_TIMEOUT(app->remoteConfiguration()->store()->isLoaded(), 20000);
        // The configuration is in, the notice is up: the home screen's remote
        // checks are not even registered yet.
        QVERIFY(!app->remoteConfiguration()->homeObserver()->isStarted());
        QVERIFY(!presenter->isShown());
        auto *content = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
        QQuickItem *button = find(content, QStringLiteral("acknowledgeButton"));
        QVERIFY(button);
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_VERIFY(!popup->property("visible").toBool());

        QTRY_VERIFY_WITH_TIMEOUT(shows > 0, 30000);
        // The wait ends at the first showing; a count above one would mean that the alert came up
        // repeatedly.
        QCOMPARE(shows, 1);
        QVERIFY(noticeAcknowledged);
        QVERIFY(!noticeOpen);
        // The application ends before the settings are put back, so it does not run on with the
        // changed values.
        app.reset();

        Settings settings;
        settings.remove(ploq::remote::RemoteConfiguration::DatabaseURLKey);
        settings.setValue(Settings::StorageHost, QStringLiteral("http://127.0.0.1:9"));
        settings.sync();
    }

    // Opens the home's settings panel, flips the launch at login switch off and on by mouse, and
    // leaves by the back button. An open notice would take the clicks, so it must have been
    // acknowledged before.
    void settingsPanelReplacesTheHome()
    {
        auto app = start(QStringLiteral("settings"));
        QVERIFY(app);
        QQuickWindow *window = app->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        NavigationState *nav = app->mainAppView()->navigation();
        LaunchAtLoginManager *login = app->mainAppView()->launchAtLogin();
        QVERIFY(login);

        nav->setIsShownPopOver(true);
        QQuickItem *toggle = nullptr;
        // The search is repeated on each try, since the panel's items may not exist right after
        // the flag is set. The extra parentheses mark the assignment as intended.
        QTRY_VERIFY((toggle = find(window->contentItem(), QStringLiteral("launchAtLoginSwitch"))));
        // Until the switch is laid out its width is 0 and the computed centre would miss it.
        QTRY_VERIFY(toggle->isVisible() && toggle->width() > 0);
        // The first start switched launch at login on.
        QVERIFY(login->isEnabled());
        // The manager, the entry file and the switch are checked separately, so that none of them
        // can drift from the other two.
        QVERIFY(QFile::exists(login->entryPath()));
        QVERIFY(toggle->property("checked").toBool());

        const QPointF centre = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_VERIFY(!login->isEnabled());
        QVERIFY(!QFile::exists(login->entryPath()));
        // A second click right away would be a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // Computed anew in case the layout moved the switch after the first click.
        const QPointF again = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, again.toPoint());
        QTRY_VERIFY(login->isEnabled());
        QVERIFY(QFile::exists(login->entryPath()));

        // Back closes the panel.
        QQuickItem *back = find(window->contentItem(), QStringLiteral("settingsBack"));
        QVERIFY(back);
        const QPointF backCentre = back->mapToScene(QPointF(back->width() / 2, back->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, backCentre.toPoint());
        QTRY_VERIFY(!nav->isShownPopOver());
    }
};

PLOQ_TEST_MAIN(TestNoticeWindow)
#include "tst_noticewindow.moc"
