// The appearance: "appTheme" Light / Dark / System, where System follows the
// desktop's settings portal live (a fake portal on a private session bus),
// else the palette; colours switch for every window at once.
#include "common/settings.h"
#include "design/theme/appthememanager.h"
#include "design/theme/desktopappearance.h"
#include "design/theme/theme.h"
#include "testmain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <atomic>
#include <memory>
#include <unistd.h>

// Pulls in the statically linked Ploq.Design module, which the QML text in
// everyWindowSwitchesAtOnce imports.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
}

// The desktop's settings portal, as far as the colour scheme goes.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Both fields are atomic because the test thread sets them while D-Bus calls read them on the
    // portal's thread.
    std::atomic<uint> scheme {0};
    std::atomic<bool> hasReadOne {true};

public slots:
    QDBusVariant ReadOne(const QString &ns, const QString &key)
    {
        // After sendErrorReply Qt sends no normal reply, so the empty value returned next is
        // dropped.
        if (!hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne"));
            return {};
        }
        if (ns != u"org.freedesktop.appearance" || key != u"color-scheme") {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("not found"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(uint(scheme)));
    }
    // The older call wraps the value in one more variant.
    QDBusVariant Read(const QString &ns, const QString &key)
    {
        if (ns != u"org.freedesktop.appearance" || key != u"color-scheme") {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("not found"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(uint(scheme)))));
    }
};

// The fake portal is shared by the tests and kept running between them. init() brings it back
// after a test that stopped it and resets its values, so the order of the tests does not matter.
class TestAppearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void systemFollowsPortalLive();
    void olderPortalWithReadOnly();
    void storedChoice_data();
    void storedChoice();
    void withoutPortalThePaletteDecides();
    void everyWindowSwitchesAtOnce();

private:
    void startPortal();
    void stopPortal();
    void sendSchemeChange(uint scheme, const QString &key = QStringLiteral("color-scheme"));
    std::unique_ptr<Settings> settingsWith(const QString &theme);

    QTemporaryDir m_dir;
    QThread m_portalThread;
    // Has no parent, lives on m_portalThread and is deleted there through deleteLater(). Null
    // means that no portal is running.
    FakePortal *m_portal = nullptr;
    QDBusConnection m_portalBus {QString()};
    int m_settingsCount = 0;
};

void TestAppearance::initTestCase()
{
    // On the desktop's own bus the fake would compete with the real portal for its name.
    QVERIFY2(qEnvironmentVariableIsSet("PLOQ_PRIVATE_BUS"), "must run on its own session bus");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    m_portalThread.start();
}

void TestAppearance::cleanupTestCase()
{
    // Comes before quit(), because the portal's deleteLater() needs its thread's event loop. The
    // wait() matters as well: a QThread must not be destroyed while it runs.
    stopPortal();
    m_portalThread.quit();
    m_portalThread.wait();
}

void TestAppearance::init()
{
    // A light palette is the known fallback for tests in which the portal gives no preference.
    QGuiApplication::setPalette(QPalette(Qt::white));
    startPortal();
    m_portal->scheme = 0;
    m_portal->hasReadOne = true;
}

void TestAppearance::startPortal()
{
    if (m_portal)
        return;
    // Its own connection, and its own thread: the app side reads it blocking.
    m_portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
    m_portal = new FakePortal;
    m_portal->moveToThread(&m_portalThread);
    // The object is registered before the name, so nobody can find the service while its path is
    // still empty.
    QVERIFY(m_portalBus.registerObject(kPath, m_portal, QDBusConnection::ExportAllSlots));
    QVERIFY(m_portalBus.registerService(kService));
}

void TestAppearance::stopPortal()
{
    if (!m_portal)
        return;
    m_portalBus.unregisterService(kService);
    m_portalBus.unregisterObject(kPath);
    m_portal->deleteLater();
    m_portal = nullptr;
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    // Waits until the bus itself reports the name as gone; otherwise a DesktopAppearance created
    // right after could still find a portal.
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kService));
}

void TestAppearance::sendSchemeChange(uint scheme, const QString &key)
{
    // The value is stored whatever the key is, so a read after the signal agrees with it. With
    // "accent-color" the portal holds the new scheme, yet the signal is about something else.
    m_portal->scheme = scheme;
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
    // The inner QDBusVariant makes the third argument a D-Bus variant; a bare uint would go out as
    // a plain number with another signature.
    signal << QStringLiteral("org.freedesktop.appearance") << key
           << QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme)));
    QVERIFY(m_portalBus.send(signal));
}

// Each call gets a file of its own, s1.ini, s2.ini and so on, so no choice leaks into the next
// test. A null theme leaves the key unset.
std::unique_ptr<Settings> TestAppearance::settingsWith(const QString &theme)
{
    auto settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("s%1.ini").arg(++m_settingsCount)));
    if (!theme.isNull())
        settings->setValue(Settings::AppTheme, theme);
    return settings;
}

void TestAppearance::systemFollowsPortalLive()
{
    // In these tests 1 reads as dark, 2 as light, and 0 leaves the choice to the palette.
    m_portal->scheme = 1;
    auto settings = settingsWith(QString()); // unset: System
    AppThemeManager theme(settings.get());
    DesktopAppearance desktop(&theme);
    QVERIFY(desktop.portalAvailable());
    QCOMPARE(theme.currentTheme(), AppThemeManager::System);
    QVERIFY(theme.dark());

    QSignalSpy darkChanged(&theme, &AppThemeManager::darkChanged);
    sendSchemeChange(2);
    QTRY_VERIFY(!theme.dark());
    sendSchemeChange(1);
    QTRY_VERIFY(theme.dark());
    // One signal for each flip, dark to light and back, with none repeated.
    QCOMPARE(darkChanged.count(), 2);

    // Another key of the portal changes nothing.
    sendSchemeChange(2, QStringLiteral("accent-color"));
    // Nothing should happen, so there is no change to wait for; the pause gives a wrong reaction
    // time to show.
    QTest::qWait(100);
    QVERIFY(theme.dark());
    // No preference: the palette (light here) decides.
    sendSchemeChange(0);
    QTRY_VERIFY(!theme.dark());
}

void TestAppearance::olderPortalWithReadOnly()
{
    // Set before DesktopAppearance is built, so its first read already meets the error and has to
    // get the value from Read.
    m_portal->hasReadOne = false;
    m_portal->scheme = 1;
    auto settings = settingsWith(AppThemeManager::System);
    AppThemeManager theme(settings.get());
    DesktopAppearance desktop(&theme);
    QVERIFY(desktop.portalAvailable());
    QVERIFY(theme.dark());
}

// Stored choice and portal disagree on purpose: "Dark" meets 2 and "Light" meets 1. For the
// unknown words the portal says dark, so taking "light" as Light would fail the check.
void TestAppearance::storedChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<uint>("portal");
    QTest::addColumn<QString>("readsAs");
    QTest::addColumn<bool>("dark");
    QTest::newRow("Dark on a light desktop") << "Dark" << 2u << "Dark" << true;
    QTest::newRow("Light on a dark desktop") << "Light" << 1u << "Light" << false;
    QTest::newRow("System on a dark desktop") << "System" << 1u << "System" << true;
    QTest::newRow("lower case reads as System") << "light" << 1u << "System" << true;
    QTest::newRow("another word reads as System") << "Sepia" << 1u << "System" << true;
}

void TestAppearance::storedChoice()
{
    QFETCH(QString, stored);
    QFETCH(uint, portal);
    QFETCH(QString, readsAs);
    QFETCH(bool, dark);
    m_portal->scheme = portal;
    auto settings = settingsWith(stored);
    AppThemeManager theme(settings.get());
    DesktopAppearance desktop(&theme);
    QCOMPARE(theme.currentTheme(), readsAs);
    // Applied from the first moment, before any event loop turn.
    QCOMPARE(theme.dark(), dark);
}

void TestAppearance::withoutPortalThePaletteDecides()
{
    // Done before DesktopAppearance is built, so it starts without a portal. The next init()
    // starts one again.
    stopPortal();
    auto settings = settingsWith(AppThemeManager::System);
    AppThemeManager theme(settings.get());
    DesktopAppearance desktop(&theme);
    QVERIFY(!desktop.portalAvailable());
    QVERIFY(!theme.dark());
    QGuiApplication::setPalette(QPalette(QColor(30, 30, 30)));
    QTRY_VERIFY(theme.dark());
    QGuiApplication::setPalette(QPalette(Qt::white));
    QTRY_VERIFY(!theme.dark());
}

void TestAppearance::everyWindowSwitchesAtOnce()
{
    auto settings = settingsWith(AppThemeManager::Light);
    AppThemeManager theme(settings.get());
    AppThemeManager::setInstance(&theme);
    DesktopAppearance desktop(&theme);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Ploq.Design\n"
                      "Window { width: 40; height: 40; visible: true; color: Theme.customBackgroundColor }",
                      QUrl());
    std::unique_ptr<QObject> a(component.create());
    std::unique_ptr<QObject> b(component.create());
    QVERIFY2(a && b, qPrintable(component.errorString()));
    auto *wa = qobject_cast<QQuickWindow *>(a.get());
    auto *wb = qobject_cast<QQuickWindow *>(b.get());
    // The grab below needs windows that are really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(wa) && QTest::qWaitForWindowExposed(wb));
    const QColor lightBack = wa->color();
    QCOMPARE(wb->color(), lightBack);

    theme.setCurrentTheme(AppThemeManager::Dark);
    theme.updateAppearance();
    // Only the first window is waited for. The second is compared straight after, without another
    // wait, so it has to have switched in the same turn.
    QTRY_VERIFY(wa->color() != lightBack);
    QCOMPARE(wb->color(), wa->color());
    QVERIFY(wa->color().lightness() < lightBack.lightness());
    // Pixel 20,20 is the middle of the 40 by 40 window and shows that the new colour was painted,
    // not just set.
    QCOMPARE(wa->grabWindow().pixelColor(20, 20), wa->color());
    QCOMPARE(settings->value(Settings::AppTheme).toString(), AppThemeManager::Dark);
    // The theme is a local object, so the global pointer is cleared before it goes out of scope.
    AppThemeManager::setInstance(nullptr);
}

// Starts itself again under dbus-run-session, so "tst -v1" becomes "dbus-run-session -- tst -v1".
// The variable set beforehand survives the exec and keeps the second run from doing it again.
int main(int argc, char *argv[])
{
    // A private session bus for this run only.
    if (!qEnvironmentVariableIsSet("PLOQ_PRIVATE_BUS")) {
        qputenv("PLOQ_PRIVATE_BUS", "1");
        std::vector<char *> args {const_cast<char *>("dbus-run-session"), const_cast<char *>("--")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        // execvp needs a null pointer to end the list.
        args.push_back(nullptr);
        execvp("dbus-run-session", args.data());
        // Reached only if execvp failed, since on success it does not return.
        perror("dbus-run-session");
        return 1;
    }
    ploqtest::isolateEnvironment();
    QApplication app(argc, argv);
    TestAppearance tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_appearance.moc"
