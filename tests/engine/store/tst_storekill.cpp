// Kills a writer process at random points and checks that the store always
// opens again with every reported save whole and nothing half-written.
#include "storefixture.h"
#include "testmain.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>
#include <csignal>

using namespace storetest;

namespace {
struct Expected
{
    QHash<QString, int> present; // session id -> least record count reported
    QSet<QString> maybeDeleted; // a deletion was started, perhaps saved
    QSet<QString> deleted;
};

void absorb(Expected &e, const QByteArray &output)
{
    const QList<QByteArray> lines = output.split('\n');
    // The last piece has no line end: it was cut off (or is empty).
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(' ');
        const QString what = QString::fromLatin1(f.value(0));
        const QString id = QString::fromLatin1(f.value(1));
        if (what == QLatin1String("saved") || what == QLatin1String("grew")) {
            e.present[id] = f.value(2).toInt();
        } else if (what == QLatin1String("deleting")) {
            e.maybeDeleted.insert(id);
        } else if (what == QLatin1String("deleted")) {
            e.present.remove(id);
            e.maybeDeleted.remove(id);
            e.deleted.insert(id);
        }
    }
}
}

class TestStoreKill : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterNeverLeavesABrokenStore()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator rng(seed);
        QTemporaryDir root;
        QString folder;
        Expected expected;
        int reportedSaves = 0;
        QElapsedTimer clock;
        clock.start();

        for (int round = 0; round < 100; ++round) {
            // Now and then a fresh store, killed early: the kill may land in the schema setup.
            const bool fresh = round % 20 == 0;
            if (fresh) {
                folder = root.filePath(QStringLiteral("round%1").arg(round));
                expected = {};
            }
            QProcess writer;
            writer.setProcessChannelMode(QProcess::SeparateChannels);
            writer.start(QStringLiteral(STORE_KILL_WRITER), {folder, QString::number(rng.generate())});
            QVERIFY2(writer.waitForStarted(30000), qPrintable(writer.errorString()));
            QByteArray output;
            if (fresh) {
                // Lands anywhere from process start-up to the first saves.
                QThread::msleep(rng.bounded(25));
            } else {
                // Kill only once the writer has reported a few saves, however
                // slow the machine is, so every round checks saved data.
                const int wanted = 2 + int(rng.bounded(4));
                QDeadlineTimer deadline(120000);
                while (output.count("saved ") < wanted && writer.state() == QProcess::Running
                       && !deadline.hasExpired()) {
                    writer.waitForReadyRead(100);
                    output += writer.readAllStandardOutput();
                }
                QVERIFY2(output.count("saved ") >= wanted,
                         qPrintable(QStringLiteral("round %1: the writer reported %2 of %3 saves")
                                        .arg(round)
                                        .arg(output.count("saved "))
                                        .arg(wanted)));
                // Then a little more, so kills also land inside a save.
                QThread::msleep(rng.bounded(10));
            }
            QVERIFY(writer.state() == QProcess::Running);
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(30000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            output += writer.readAllStandardOutput();
            QVERIFY2(!output.contains("unavailable"), output.constData());
            absorb(expected, output);
            reportedSaves += int(output.count("saved "));

            verify(folder, expected, round);
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("100 kills, %d reported saves, %lld ms", reportedSaves, qint64(clock.elapsed()));
        QVERIFY(reportedSaves > 100);
    }

private:
    void verify(const QString &folder, const Expected &expected, int round)
    {
        PersistenceController store(folder);
        QVERIFY2(store.isAvailable(),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(store.unavailableReason())));
        const QString path = store.storePath();
        QCOMPARE(
            scalar(path, QStringLiteral("SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check != 'ok'")),
            0);
        QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM pragma_foreign_key_check")), 0);
        // Every session holds exactly the records its title counts, each one whole.
        QCOMPARE(scalar(path,
                        QStringLiteral("SELECT COUNT(*) FROM sessions s WHERE CAST(substr(s.firstTitle, 3) AS "
                                       "INTEGER) != (SELECT COUNT(*) FROM records r WHERE r.session_pk = s.pk)")),
                 0);
        QCOMPARE(scalar(path,
                        QStringLiteral("SELECT COUNT(*) FROM records WHERE session_pk IS NULL "
                                       "OR substr(response, 1, 42) != 'resp-' || id || '|' "
                                       "OR length(response) != 542 OR createAt IS NULL")),
                 0);

        // Through the context: every reported session is there with at least its reported records.
        ObjectContext *context = store.viewContext();
        const QList<ChatSession *> sessions = context->fetchSessionsNewestFirst();
        QHash<QString, ChatSession *> byId;
        for (ChatSession *s : sessions)
            byId.insert(s->id().toString(QUuid::WithoutBraces), s);
        QCOMPARE(qint64(sessions.size()), scalar(path, QStringLiteral("SELECT COUNT(*) FROM sessions")));
        for (auto it = expected.present.cbegin(); it != expected.present.cend(); ++it) {
            ChatSession *s = byId.value(it.key());
            if (!s && expected.maybeDeleted.contains(it.key()))
                continue;
            QVERIFY2(s, qPrintable(QStringLiteral("round %1: saved session %2 is missing").arg(round).arg(it.key())));
            QVERIFY2(s->messageCount() >= it.value(),
                     qPrintable(QStringLiteral("round %1: %2 lost records").arg(round).arg(it.key())));
        }
        for (const QString &id : expected.deleted)
            QVERIFY2(!byId.contains(id), qPrintable(QStringLiteral("round %1: deleted %2 is back").arg(round).arg(id)));
        if (!sessions.isEmpty()) {
            ChatSession *sample = sessions.first();
            QCOMPARE(sample->messages().size(), sample->firstTitle()->mid(2).toInt());
        }
    }
};

PLOQ_TEST_MAIN(TestStoreKill)
#include "tst_storekill.moc"
