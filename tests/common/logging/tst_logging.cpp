// Console lines reach stderr as their bare text; other categories keep their name.
#include "testmain.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Runs a small writer program as a child, because Qt takes the message pattern and logging rules
// from the environment of the process that logs; each row can then have its own.
class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    void consoleLinesPrintTheirTextAlone_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("expected");
        const QString settings = QStringLiteral(PLOQ_APP_ID ".Settings: a settings warning");
        // The null pattern stands for "variable not set", so the writer falls back to its built-in
        // pattern.
        QTest::newRow("default pattern") << QString()
                                         << QStringList {"HTTP 500: boom", settings,
                                                         "Failed to fetch remote models: \"quoted\" text"};
        // A user's own pattern still applies; only the category goes.
        QTest::newRow("own pattern") << QStringLiteral("[%{type}] %{if-category}%{category}: %{endif}%{message}")
                                     << QStringList {"[info] HTTP 500: boom", "[warning] " + settings,
                                                     "[info] Failed to fetch remote models: \"quoted\" text"};
    }

    void consoleLinesPrintTheirTextAlone()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, expected);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Rules inherited from the developer's shell could silence a category and lose an expected
        // line.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        // Without this Qt may log to the system journal instead of stderr, and the test would read
        // nothing.
        env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        if (pattern.isEmpty())
            env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        else
            env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), pattern);
        QProcess writer;
        writer.setProcessEnvironment(env);
        writer.start(QStringLiteral(CONSOLE_WRITER), {});
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitCode(), 0);
        const QString err = QString::fromUtf8(writer.readAllStandardError());
        // The whole list is compared, so an extra line on stderr fails too. SkipEmptyParts drops
        // the empty part behind the last newline.
        QCOMPARE(err.split(u'\n', Qt::SkipEmptyParts), expected);
    }
};

PLOQ_TEST_MAIN(TestLogging)
#include "tst_logging.moc"
