// A service looked up before the application installed it stops the process
// with a message naming it, instead of quietly making a second instance.
#include "common/serviceslot.h"
#include "testmain.h"

#include <QProcess>
#include <QTest>

// Tests the slot twice: directly in this process, and through real services in a child, since a
// failed lookup ends the process it happens in.
class TestServiceSlot : public QObject
{
    Q_OBJECT

private slots:
    // Follows one slot from empty to installed and back. The inner block destroys the object
    // without telling the slot, so the last check shows that the slot notices by itself.
    void installedServiceIsFound()
    {
        ploq::ServiceSlot<QObject> slot("Thing");
        QVERIFY(!slot.isInstalled());
        {
            QObject thing;
            slot.install(&thing);
            QVERIFY(slot.isInstalled());
            QCOMPARE(slot.get(), &thing);
        }
        // The installed object is gone: the slot is empty again, never dangling.
        QVERIFY(!slot.isInstalled());
    }

    // "named" is the service the message has to mention. It drops the ".create" suffix, and both
    // FormattingServices lookups expect the same name.
    void missingServiceStopsLoudly_data()
    {
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("named");
        QTest::newRow("theme") << "AppThemeManager" << "AppThemeManager";
        QTest::newRow("theme from QML") << "AppThemeManager.create" << "AppThemeManager";
        QTest::newRow("language") << "Localizer" << "Localizer";
        QTest::newRow("language from QML") << "Localizer.create" << "Localizer";
        QTest::newRow("exporter") << "FileExporter" << "FileExporter";
        QTest::newRow("exporter from QML") << "FileExporter.create" << "FileExporter";
        QTest::newRow("answer export") << "AnswerExport" << "AnswerExport";
        QTest::newRow("answer export from QML") << "AnswerExport.create" << "AnswerExport";
        QTest::newRow("typesetter") << "FormattingServices.math" << "FormattingServices";
        QTest::newRow("highlighter") << "FormattingServices.code" << "FormattingServices";
        QTest::newRow("promotion from QML") << "PromotionalAlertPresenter.create" << "PromotionalAlertPresenter";
        QTest::newRow("disclaimer from QML") << "DisclaimerPresenter.create" << "DisclaimerPresenter";
    }

    void missingServiceStopsLoudly()
    {
        QFETCH(QString, lookup);
        QFETCH(QString, named);
        QProcess child;
        child.setProgram(QStringLiteral(LOOKUP_SERVICE));
        child.setArguments({lookup});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The sanitizers' own abort handling would only add noise here.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:handle_abort=0"));
        child.setProcessEnvironment(env);
        child.start();
        // -1 waits without a limit, so a slow start under a sanitizer does not fail the test.
        QVERIFY(child.waitForStarted(-1));
        QVERIFY(child.waitForFinished(-1));
        // Reading empties the channel, so the text is kept for the checks below and for their
        // failure output.
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        // An abort counts as a crash, but a plain non-zero exit is accepted as well. The usage
        // error's exit code 2 would pass here too; the message check below rules it out.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(errors));
        QVERIFY2(!child.readAllStandardOutput().contains("found"), qPrintable(errors));
        QVERIFY2(errors.contains(named + QStringLiteral(" was looked up before the application installed one")),
                 qPrintable(errors));
    }
};

PLOQ_TEST_MAIN(TestServiceSlot)
#include "tst_serviceslot.moc"
