// Answers saved while they stream: a writer process streams an answer into a
// real store and is killed (SIGKILL) or asked to end (SIGTERM) part way.
// Killed: every text the writer saw written is there, and the answer stays
// marked as cut off. Ended: the whole text it had is there.
#include "storefixture.h"
#include "testmain.h"

#include "common/quitsignals.h"
#include "engine/store/answersaver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>

using namespace storetest;

namespace {

const char kChildFlag[] = "--stream-answer";

void report(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// One piece of the answer; piece n is always the same text, so a stored
// prefix can be checked against what was sent.
QString piece(int n)
{
    return QStringLiteral("piece-%1|").arg(n, 6, 10, QLatin1Char('0'));
}

QString textOf(int pieces)
{
    QString text;
    for (int i = 0; i < pieces; ++i)
        text += piece(i);
    return text;
}

// The writer: a session with a question and its answer, saved, then the
// answer grows by a piece every few milliseconds until the process ends.
int streamAnswer(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QuitSignals quitSignals;
    auto store = std::make_unique<PersistenceController>(QString::fromLocal8Bit(argv[2]));
    ObjectContext *context = store->viewContext();
    ChatSession *session = addSession(context, 0);
    addRecord(session, QStringLiteral("user"), 1, QStringLiteral("question"));
    ChatRecord *answer = addRecord(session, QStringLiteral("assistant"), 2, QString(""));
    answer->setCutOff(true);
    if (!context->save())
        return 3;
    AnswerSaver *saver = context->answerSaver();
    if (!saver)
        return 4;
    const QUuid id = answer->id();
    QObject::connect(saver, &AnswerSaver::written, &app,
                     [](const QUuid &, qsizetype length) { report("written " + QByteArray::number(length)); });
    report("ready " + id.toString(QUuid::WithoutBraces).toLatin1());
    int pieces = 0;
    QString text;
    QTimer grow;
    QObject::connect(&grow, &QTimer::timeout, &app, [&] {
        text += piece(pieces++);
        answer->setResponse(text);
        saver->update(id, text);
        report("sent " + QByteArray::number(text.size()));
    });
    grow.start(5);
    const int rc = app.exec();
    store.reset(); // writes the streamed text out, as the app does when it quits
    report("closed");
    return rc;
}

struct Stream
{
    QByteArray output;
    qsizetype lastWritten = 0;
    qsizetype lastSent = 0;
    QString answerId;
    void absorb(const QByteArray &bytes)
    {
        output += bytes;
        const QList<QByteArray> lines = output.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QList<QByteArray> f = lines[i].split(' ');
            if (f.value(0) == "written")
                lastWritten = std::max(lastWritten, qsizetype(f.value(1).toLongLong()));
            else if (f.value(0) == "sent")
                lastSent = f.value(1).toLongLong();
            else if (f.value(0) == "ready")
                answerId = QString::fromLatin1(f.value(1));
        }
    }
    int writtenCount() const { return int(output.count("written ")); }
};

QString storedAnswer(const QString &path, const QString &id, bool *cutOff)
{
    QString text;
    const QString name = QStringLiteral("answer-check");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT response, cutOff FROM records WHERE id = ?"));
            q.addBindValue(id);
            if (q.exec() && q.next()) {
                text = q.value(0).toString();
                *cutOff = q.value(1).toInt() != 0;
            }
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return text;
}

} // namespace

class TestAnswerSaver : public QObject
{
    Q_OBJECT

private slots:
    void streamedTextSurvivesTheEnd_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("round");
        for (int round = 0; round < 3; ++round)
            QTest::addRow("killed, round %d", round) << int(SIGKILL) << round;
        QTest::newRow("terminated") << int(SIGTERM) << 0;
        QTest::newRow("interrupted") << int(SIGINT) << 0;
        QTest::newRow("hung up") << int(SIGHUP) << 0;
    }

    void streamedTextSurvivesTheEnd()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, round);
        QTemporaryDir dir;
        QProcess writer;
        writer.setProcessChannelMode(QProcess::SeparateChannels);
        writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag), dir.path()});
        QVERIFY2(writer.waitForStarted(30000), qPrintable(writer.errorString()));
        // A few streamed saves first, however slow the machine.
        Stream stream;
        const int wanted = 2 + round;
        QDeadlineTimer deadline(120000);
        while (stream.writtenCount() < wanted && writer.state() == QProcess::Running && !deadline.hasExpired()) {
            writer.waitForReadyRead(100);
            stream.absorb(writer.readAllStandardOutput());
        }
        QVERIFY2(stream.writtenCount() >= wanted, writer.readAllStandardError().constData());
        ::kill(pid_t(writer.processId()), signalNumber);
        QVERIFY(writer.waitForFinished(120000));
        stream.absorb(writer.readAllStandardOutput());
        const QString path = QDir(dir.path()).filePath(PersistenceController::storeFileName());
        bool cutOff = false;
        const QString stored = storedAnswer(path, stream.answerId, &cutOff);

        // Whatever was stored is the answer as it was sent, never a mix.
        const int pieces = int(stored.size() / piece(0).size());
        QCOMPARE(stored, textOf(pieces));
        // An unfinished answer stays marked in the store.
        QVERIFY(cutOff);
        if (signalNumber == SIGKILL) {
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            // Every write the writer was told of is there (and at most the
            // last second of text, which the saver's interval bounds, is not).
            QVERIFY2(stored.size() >= stream.lastWritten,
                     qPrintable(QStringLiteral("%1 < %2").arg(stored.size()).arg(stream.lastWritten)));
        } else {
            // Ended through the normal quit: all the text it had is kept.
            QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer.exitCode(), 0);
            QVERIFY(stream.output.contains("closed"));
            QCOMPARE(stored.size(), stream.lastSent);
        }
        QCOMPARE(
            scalar(path, QStringLiteral("SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check != 'ok'")),
            0);
    }

    // In one process: the text is written at most once an interval, and
    // finish() leaves nothing that could land after the engine's own save.
    void finishLeavesNoLateWrite()
    {
        QTemporaryDir dir;
        PersistenceController store(dir.path());
        ObjectContext *context = store.viewContext();
        ChatSession *session = addSession(context, 0);
        ChatRecord *answer = addRecord(session, QStringLiteral("assistant"), 1, QString(""));
        QVERIFY(context->save());
        AnswerSaver *saver = context->answerSaver();
        QVERIFY(saver);
        QSignalSpy written(saver, &AnswerSaver::written);
        saver->update(answer->id(), QStringLiteral("first"));
        QTRY_COMPARE(written.size(), 1);
        QCOMPARE(scalar(store.storePath(), QStringLiteral("SELECT length(response) FROM records")), 5);
        // Within the interval: held back...
        saver->update(answer->id(), QStringLiteral("first second"));
        // ...and dropped by finish(), after which the engine saves the final text.
        saver->finish(answer->id());
        answer->setResponse(QStringLiteral("final"));
        QVERIFY(context->save());
        QTest::qWait(AnswerSaver::kIntervalMs * 2);
        QCOMPARE(written.size(), 1);
        QCOMPARE(scalar(store.storePath(), QStringLiteral("SELECT length(response) FROM records")), 5);
        // A large step is written at once.
        QTRY_VERIFY(saver->writeCount() == 1);
        saver->update(answer->id(), QString(AnswerSaver::kChunkChars * 2, QLatin1Char('x')));
        QTRY_COMPARE(written.size(), 2);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kChildFlag) == 0)
        return streamAnswer(argc, argv);
    ploqtest::isolateEnvironment();
    QApplication app(argc, argv);
    TestAnswerSaver tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_answersaver.moc"
