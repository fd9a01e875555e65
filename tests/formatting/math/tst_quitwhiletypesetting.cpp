// Quitting right after an answer with math and code starts typesetting: the
// script threads are still starting their engines while the application object
// goes. Each round is a real process that starts the jobs and returns from
// main at once (or after a short while, to land in later phases of start-up);
// it must exit cleanly every time.

#include "formatting/code/codehighlighter.h"
#include "formatting/math/mathtypesetter.h"
#include "formatting/views/formattingservices.h"
#include "testmain.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QtTest>

using namespace ploq::formatting;

namespace {

const char kChildFlag[] = "--quit-while-typesetting";

// The child: the services are installed, parented to the application, and
// the views' first requests go out (`formulas` of them: a long answer's
// backlog starts extra MathJax engines); main returns after `delayMs`.
int quitWhileTypesetting(int argc, char *argv[])
{
    const int delayMs = QByteArray(argv[argc - 2]).toInt();
    const int formulas = QByteArray(argv[argc - 1]).toInt();
    QGuiApplication app(argc, argv);
    FormattingServices::install(new MathTypesetter(&app), new CodeHighlighter(&app));
    if (MathTypesetter *math = FormattingServices::math()) {
        math->request({QStringLiteral("\\frac{a}{b} + x^2"), false, 2.0, 16.0});
        // The extra engines start once the first is ready.
        QObject::connect(math, &MathTypesetter::stateChanged, math, [math, formulas] {
            for (int i = 0; i < formulas; ++i)
                math->request({QStringLiteral("\\sqrt{%1} + \\sum_{k=1}^{%1} k").arg(i), false, 2.0, 16.0});
        });
    }
    if (CodeHighlighter *code = FormattingServices::code())
        code->request(QStringLiteral("int main() { return 0; }"), QStringLiteral("cpp"));
    if (delayMs > 0) {
        QTimer::singleShot(delayMs, &app, &QCoreApplication::quit);
        app.exec();
    }
    return 0;
}

} // namespace

class TestQuitWhileTypesetting : public QObject
{
    Q_OBJECT

private slots:
    void quitsCleanlyInEveryPhase_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("formulas");
        QTest::newRow("at once") << 0 << 0;
        QTest::newRow("while the thread starts") << 1 << 0;
        QTest::newRow("while the engine loads") << 20 << 0;
        QTest::newRow("while the job runs") << 300 << 0;
        const int backlog = MathTypesetter::kBacklogPerEngine * MathTypesetter::kMaxEngines * 4;
        QTest::newRow("while extra engines start") << 1000 << backlog;
        QTest::newRow("while several engines typeset") << 2500 << backlog;
    }

    void quitsCleanlyInEveryPhase()
    {
        QFETCH(int, delayMs);
        QFETCH(int, formulas);
        // Several at a time: the scheduler then starts the threads late, as on a busy machine.
        constexpr int kRounds = 8;
        constexpr int kAtOnce = 4;
        for (int round = 0; round < kRounds; round += kAtOnce) {
            std::vector<std::unique_ptr<QProcess>> children;
            for (int i = 0; i < kAtOnce; ++i) {
                auto child = std::make_unique<QProcess>();
                child->setProcessChannelMode(QProcess::SeparateChannels);
                child->start(QCoreApplication::applicationFilePath(),
                             {QString::fromLatin1(kChildFlag), QString::number(delayMs), QString::number(formulas)});
                QVERIFY2(child->waitForStarted(30000), qPrintable(child->errorString()));
                children.push_back(std::move(child));
            }
            for (auto &child : children) {
                QVERIFY(child->waitForFinished(120000));
                const QByteArray errors = child->readAllStandardError();
                QVERIFY2(child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0, errors.constData());
                QVERIFY2(!errors.contains("Must construct"), errors.constData());
            }
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], kChildFlag) == 0)
        return quitWhileTypesetting(argc, argv);
    ploqtest::isolateEnvironment();
    QApplication app(argc, argv);
    TestQuitWhileTypesetting tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_quitwhiletypesetting.moc"
