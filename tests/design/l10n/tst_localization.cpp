// Language seeding, lookups in the compiled tables, and a live window that
// re-texts itself when the language setting changes.
#include "installedservices.h"
#include "testmain.h"

#include "common/localization.h"
#include "common/settings.h"
#include "design/l10n/languages.h"
#include "design/l10n/localizer.h"
#include "design/l10n/translationcatalog.h"
#include "engine/session/attachments.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

// The tests follow a language code from the settings to the text on screen: seeding stores a code,
// the catalog turns a key and a code into text, and Localizer passes a change on to QML bindings.
// Tests that store a language use a new settings file, so none sees what another wrote. The live
// test also replaces the shared Localizer and puts the previous one back. The macro links in the
// static plugin behind the Ploq.Design import.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)

using namespace ploq::l10n;

class TestLocalization : public QObject
{
    Q_OBJECT

private:
    // The settings files live here and are removed together with the test object.
    QTemporaryDir m_dir;
    int m_settingsCount = 0;
    // Counts up to s1.ini, s2.ini and so on. seeding() runs once per row, so each row starts
    // without a stored language unless it sets one.
    std::unique_ptr<Settings> freshSettings()
    {
        return std::make_unique<Settings>(m_dir.filePath(QStringLiteral("s%1.ini").arg(++m_settingsCount)));
    }

private slots:
    void supportedList()
    {
        const QStringList codes = supportedLanguages();
        // The order matters as well as the count: the first, ninth and last entries are checked.
        QCOMPARE(codes.size(), 32);
        QCOMPARE(codes.first(), QStringLiteral("en"));
        QCOMPARE(codes.last(), QStringLiteral("uk"));
        QCOMPARE(codes.indexOf(QStringLiteral("pt-PT")), 8);
        QCOMPARE(languageName(QStringLiteral("zh-HK")), QStringLiteral("Hong kong"));
        // A code without a name is shown as itself.
        QCOMPARE(languageName(QStringLiteral("xx")), QStringLiteral("xx"));
    }

    void seeding_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("stored"); // a value already in the settings; empty for none
        QTest::addColumn<QString>("expected");

        QTest::newRow("japanese first") << QStringList {"ja-JP", "en-US"} << QString() << "ja";
        QTest::newRow("no match") << QStringList {"sw-KE"} << QString() << "en";
        QTest::newRow("empty list") << QStringList {} << QString() << "en";
        // Preferences are tried in order; Swahili has no match, so the second one decides.
        QTest::newRow("later preference") << QStringList {"sw-KE", "fi-FI"} << QString() << "fi";
        QTest::newRow("exact pt-BR") << QStringList {"pt-BR"} << QString() << "pt-BR";
        // Portuguese without an exact match goes to pt-PT, for the bare tag as well as for other
        // regions; pt-BR has to be asked for exactly.
        QTest::newRow("bare pt") << QStringList {"pt"} << QString() << "pt-PT";
        QTest::newRow("pt-AO") << QStringList {"pt-AO"} << QString() << "pt-PT";
        QTest::newRow("es-MX") << QStringList {"es-MX"} << QString() << "es";
        QTest::newRow("exact zh-HK") << QStringList {"zh-HK"} << QString() << "zh-HK";
        QTest::newRow("zh-Hans-CN") << QStringList {"zh-Hans-CN"} << QString() << "zh-Hans";
        // Traditional script leads to zh-HK, even for another region.
        QTest::newRow("zh-Hant-TW") << QStringList {"zh-Hant-TW"} << QString() << "zh-HK";
        // Without a script in the tag the region supplies it: TW gives Hant and so zh-HK, while CN
        // gives Hans.
        QTest::newRow("zh-TW implies Hant") << QStringList {"zh-TW"} << QString() << "zh-HK";
        QTest::newRow("zh-CN implies Hans") << QStringList {"zh-CN"} << QString() << "zh-Hans";
        QTest::newRow("underscore form") << QStringList {"de_AT"} << QString() << "de";
        // iw is the old code for Hebrew, now he.
        QTest::newRow("legacy Hebrew tag") << QStringList {"iw-IL"} << QString() << "he";
        QTest::newRow("stored uk survives") << QStringList {"ja-JP"} << "uk"
                                            << "uk";
        // A stored code is kept even though no table exists for it; the lookup deals with that
        // later.
        QTest::newRow("stored xx stays") << QStringList {"ja-JP"} << "xx"
                                         << "xx";
    }

    void seeding()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        auto settings = freshSettings();
        if (!stored.isEmpty())
            settings->setValue(Settings::SelectedLanguage, stored);
        // The return value tells whether a language was written, which happens only when none was
        // stored.
        QCOMPARE(seedPreferredLanguageIfNeeded(*settings, preferred), stored.isEmpty());
        QCOMPARE(settings->value(Settings::SelectedLanguage).toString(), expected);
        // A second launch changes nothing.
        QVERIFY(!seedPreferredLanguageIfNeeded(*settings, {QStringLiteral("ko")}));
        // A second Settings object on the same file has to find the value, so it is not merely
        // held by the first.
        QCOMPARE(Settings(settings->fileName()).value(Settings::SelectedLanguage).toString(), expected);
    }

    void lookups()
    {
        auto &catalog = TranslationCatalog::instance();
        const QString key = QStringLiteral("I Acknowledge");
        QCOMPARE(catalog.lookup(key, QStringLiteral("de")), QStringLiteral("Verstanden"));
        QCOMPARE(catalog.lookup(key, QStringLiteral("ja")), QStringLiteral("了解しました"));
        // The keys are the English texts, so English gives the key back.
        QCOMPARE(catalog.lookup(key, QStringLiteral("en")), key);
        // A key no table has comes back as itself.
        const QString missing = QStringLiteral("A text no table has");
        QCOMPARE(catalog.lookup(missing, QStringLiteral("de")), missing);
        // A code without a table reads the system language's table, else English.
        const QString systemCode = matchPreferredLanguage(QLocale::system().uiLanguages());
        // The expected text is worked out from this machine's languages, so the test passes under
        // any locale. On a German system both sides are "Verstanden".
        QCOMPARE(catalog.lookup(key, QStringLiteral("xx")), catalog.lookup(key, systemCode));
        // A code shaped like a path is handled like any other unknown code.
        QCOMPARE(catalog.lookup(key, QStringLiteral("../../etc/x")), catalog.lookup(key, systemCode));
        // Lookups fall back silently, so only hasTable() can show that a listed language lacks its
        // own table.
        for (const QString &code : supportedLanguages())
            QVERIFY2(catalog.hasTable(code), qPrintable(code));
        QVERIFY(!catalog.hasTable(QStringLiteral("xx")));
    }

    void cppSideAndQtUntouched()
    {
        auto settings = freshSettings();
        // Works on the settings through a plain pointer, so it is declared after them and
        // destroyed first.
        Localizer localizer(settings.get());
        QCOMPARE(ploq::localized(QStringLiteral("I Acknowledge"), QStringLiteral("de")), QStringLiteral("Verstanden"));
        QCOMPARE(localizer.lookup(QStringLiteral("I Acknowledge"), QStringLiteral("fr")),
                 QStringLiteral("J’ai compris"));
        // Nothing is installed on the application: Qt's own texts and the
        // layout direction stay as they were, whatever language is asked.
        ploq::localized(QStringLiteral("I Acknowledge"), QStringLiteral("ar"));
        // translate() returns its source text when no installed translator knows it.
        QCOMPARE(QCoreApplication::translate("Ploq", "I Acknowledge"), QStringLiteral("I Acknowledge"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // The engine's plant question follows the chosen language.
        QCOMPARE(
            Attachments::plantQuestion(QStringLiteral("de")),
            QStringLiteral("Was ist das für eine Pflanze, und was fällt dir an ihrem Zustand auf diesem Foto auf?"));
        QCOMPARE(Attachments::plantQuestion(QStringLiteral("en")), Attachments::PlantQuestionKey);
    }

    void liveWindowSwitchesLanguage()
    {
        auto settings = freshSettings();
        // Stored before the Localizer is built, so the first texts do not depend on the system
        // language.
        settings->setValue(Settings::SelectedLanguage, QStringLiteral("en"));
        Localizer localizer(settings.get());
        // The previous instance is captured here, before the next line replaces it, and comes back
        // even when a check returns early. The engine and the window are declared later, so they
        // are gone before the swap back.
        const auto restore = qScopeGuard([previous = Localizer::instance()] { Localizer::setInstance(previous); });
        Localizer::setInstance(&localizer);

        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Ploq.Design
            Window {
                width: 320; height: 120; visible: true
                Column {
                    Text { objectName: "button"; text: Tr.t("I Acknowledge") }
                    Text { objectName: "other"; text: Tr.t("A text no table has") }
                }
            })",
                          QUrl(QStringLiteral("qrc:/tst_live.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(window);
        auto *button = window->findChild<QQuickItem *>(QStringLiteral("button"));
        auto *other = window->findChild<QQuickItem *>(QStringLiteral("other"));
        QVERIFY(button && other);
        QCOMPARE(button->property("text").toString(), QStringLiteral("I Acknowledge"));

        QSignalSpy changed(&localizer, &Localizer::languageChanged);
        // Writes to the settings directly, not through the Localizer, which must notice and signal
        // once. The text is then read without waiting, so the bindings have to update within the
        // call.
        settings->setValue(Settings::SelectedLanguage, QStringLiteral("de"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(button->property("text").toString(), QStringLiteral("Verstanden"));
        // The other direction: a change made through the Localizer updates the text and, as
        // checked last, is stored in the settings.
        localizer.setLanguage(QStringLiteral("ja"));
        QCOMPARE(button->property("text").toString(), QStringLiteral("了解しました"));
        // The unknown key has been looked up again after both switches and still shows itself.
        QCOMPARE(other->property("text").toString(), QStringLiteral("A text no table has"));
        QCOMPARE(settings->value(Settings::SelectedLanguage).toString(), QStringLiteral("ja"));
    }
};

PLOQ_TEST_MAIN_WITH_SERVICES(TestLocalization)
#include "tst_localization.moc"
