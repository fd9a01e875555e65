/*
 * Checks sortedRecords, unsummarizedRecords, pairedAssistantRecord and deleteEmptySession against
 * a store file in a temporary folder. The tests make their sessions and records in the
 * controller's view context, then compare the returned pointers with the expected ones or count
 * rows in the file through SQL. The table-driven record tests describe a conversation as a short
 * script, which build() turns into a list where a record's index is its position in the script, so
 * the tables can name records by plain index.
 */
#include "engine/store/recordops.h"
#include "storefixture.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QTest>

using namespace storetest;
using namespace recordops;

class TestRecordOps : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir so that it is destroyed first, while the folder still exists.
    std::unique_ptr<PersistenceController> m_store;
    // Asked for on each call because deleteEmpty() replaces the controller halfway through.
    ObjectContext *context() { return m_store->viewContext(); }

    // Builds a session from a compact script: "u" question, "a" answer,
    // "x" a record of another kind, "-" a record without sender; times 100 ms apart.
    QList<ChatRecord *> build(ChatSession *s, const QString &script)
    {
        QList<ChatRecord *> records;
        for (int i = 0; i < script.size(); ++i) {
            const QChar c = script.at(i);
            // Script order is also time order, and the last argument differs for each record: "ua"
            // gives "u0" at 0 and "a1" at 100. Anything but "u" starts as an assistant record; "x"
            // and "-" get their sender replaced below.
            ChatRecord *r = addRecord(s, c == 'u' ? QStringLiteral("user") : QStringLiteral("assistant"), i * 100,
                                      QString(c) + QString::number(i));
            if (c == 'x')
                r->setSenderType(QStringLiteral("humanizer"));
            else if (c == '-')
                r->setSenderType(std::nullopt);
            records.append(r);
        }
        return records;
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so no row sees
    // another row's store.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<PersistenceController>(m_dir->path());
    }
    void cleanup()
    {
        m_store.reset();
        m_dir.reset();
    }

    // Time order, earliest first; equal times keep the set's order.
    void sortedRecordsByTime()
    {
        ChatSession *s = addSession(context(), 0);
        ChatRecord *late = addRecord(s, QStringLiteral("assistant"), 500);
        ChatRecord *tieA = addRecord(s, QStringLiteral("user"), 100);
        ChatRecord *early = addRecord(s, QStringLiteral("user"), 0);
        ChatRecord *tieB = addRecord(s, QStringLiteral("user"), 100);
        // The latest record was added first, so plain insertion order would fail here. The two
        // records at 100 must stay in the order they were added.
        const QList<ChatRecord *> expected {early, tieA, tieB, late};
        QCOMPARE(sortedRecords(s), expected);
        QVERIFY(context()->save());
        QCOMPARE(sortedRecords(s), expected);
        context()->deleteObject(tieA);
        // The deletion has not been saved, yet the record must already be gone from the result.
        QCOMPARE(sortedRecords(s), (QList<ChatRecord *> {early, tieB, late}));
        QVERIFY(sortedRecords(nullptr).isEmpty());
        context()->deleteObject(s);
        QVERIFY(sortedRecords(s).isEmpty());
    }

    void unsummarized_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("marker"); // index of the marked record; -1 none, -2 a missing record
        QTest::addColumn<int>("firstKept"); // index of the first unsummarised record
        QTest::newRow("no marker") << "uaua" << -1 << 0;
        QTest::newRow("marker in the middle") << "uaua" << 1 << 2;
        // Index 4 is one past the end, so mid(4) is empty: nothing is left to summarise.
        QTest::newRow("marker on the last") << "uaua" << 3 << 4;
        QTest::newRow("marker names a missing record") << "uaua" << -2 << 0;
        // A marker of -3 names record 1, which is then deleted. The marker no longer matches, so
        // all three remaining records count as unsummarised.
        QTest::newRow("marked record deleted") << "uaua" << -3 << 0;
    }
    void unsummarized()
    {
        QFETCH(QString, script);
        QFETCH(int, marker);
        QFETCH(int, firstKept);
        ChatSession *s = addSession(context(), 0);
        QList<ChatRecord *> records = build(s, script);
        if (marker >= 0) {
            s->setLastSummarizedMessageID(records[marker]->id());
        } else if (marker == -2) {
            s->setLastSummarizedMessageID(QUuid::createUuid());
        } else if (marker == -3) {
            s->setLastSummarizedMessageID(records[1]->id());
            // takeAt() also drops the record from the expected list, which would otherwise still
            // hold the deleted one.
            context()->deleteObject(records.takeAt(1));
        }
        QCOMPARE(unsummarizedRecords(s), records.mid(firstKept));
    }

    void paired_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("answer"); // -1: none
        QTest::newRow("direct answer") << "uaua" << 2 << 3;
        // The next question ends the search, so the answer at index 2 belongs to the second
        // question only.
        QTest::newRow("question followed by a question") << "uua" << 0 << -1;
        QTest::newRow("second of two questions") << "uua" << 1 << 2;
        // Neither "x" nor "-" counts as an answer or ends the search, so it reaches index 3.
        QTest::newRow("other kinds passed over") << "ux-a" << 0 << 3;
        QTest::newRow("last record") << "uau" << 2 << -1;
    }
    void paired()
    {
        QFETCH(QString, script);
        QFETCH(int, question);
        QFETCH(int, answer);
        ChatSession *s = addSession(context(), 0);
        const QList<ChatRecord *> records = build(s, script);
        QCOMPARE(pairedAssistantRecord(records[question], s), answer < 0 ? nullptr : records[answer]);
    }

    void pairedOutsideTheSession()
    {
        ChatSession *s = addSession(context(), 0);
        ChatSession *other = addSession(context(), 1);
        const QList<ChatRecord *> mine = build(s, QStringLiteral("ua"));
        // Gives the other session an answer of its own, so a search that ignored which session the
        // question belongs to would find it.
        build(other, QStringLiteral("ua"));
        QCOMPARE(pairedAssistantRecord(mine[0], other), nullptr);
        QCOMPARE(pairedAssistantRecord(nullptr, s), nullptr);
    }

    void deleteEmpty_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("empty chat") << "empty" << true;
        QTest::newRow("one message") << "message" << false;
        QTest::newRow("image session without messages") << "image" << false;
        QTest::newRow("image session with empty image") << "emptyImage" << false;
        QTest::newRow("already deleted") << "deleted" << false;
    }
    void deleteEmpty()
    {
        QFETCH(QString, kind);
        QFETCH(bool, deleted);
        ChatSession *s = addSession(context(), 0);
        if (kind == QLatin1String("message"))
            addRecord(s, QStringLiteral("user"), 1);
        if (kind == QLatin1String("image"))
            s->setImageData(QByteArray("tiff"));
        if (kind == QLatin1String("emptyImage"))
            s->setImageData(QByteArray());
        QVERIFY(context()->save());
        const QUuid id = s->id();
        if (kind == QLatin1String("deleted")) {
            context()->deleteObject(s);
            // The session is already marked deleted, so the call must return without saving: the
            // change stays pending and the file keeps its row.
            deleteEmptySession(s);
            QVERIFY(context()->hasChanges()); // nothing saved on its behalf
            QCOMPARE(scalar(m_store->storePath(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 1);
            return;
        }
        // Read again from the file, so that the image check works on a stored row.
        m_store = std::make_unique<PersistenceController>(m_dir->path());
        // The old pointer came from the replaced controller's context, so the session is looked up
        // again by id.
        s = context()->fetchSession(id);
        deleteEmptySession(s);
        QCOMPARE(scalar(m_store->storePath(), QStringLiteral("SELECT COUNT(*) FROM sessions")), deleted ? 0 : 1);
        QCOMPARE(s->isDetached(), deleted);
        QVERIFY(!context()->hasChanges());
        deleteEmptySession(nullptr);
    }

    // The save fails while another connection holds the write lock.
    void deleteEmptyReportsAFailedSave()
    {
        ChatSession *s = addSession(context(), 0);
        QVERIFY(context()->save());
        const QString blocker = QStringLiteral("recordops-blocker");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), blocker);
            other.setDatabaseName(m_store->storePath());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would wait for the first
            // write and block nothing.
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            // Must be set before the call. It also makes the test fail if the message never comes.
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Failed to delete empty session: .+")));
            deleteEmptySession(s);
            // After the failed save the deletion is still pending in the context.
            QVERIFY(s->isDeleted());
            QVERIFY(context()->hasChanges());
            lock.exec(QStringLiteral("ROLLBACK"));
            lock.finish();
            other.close();
        }
        // Stands outside the block because Qt requires the connection's database and query objects
        // to be gone before it is removed.
        QSqlDatabase::removeDatabase(blocker);
    }
};

PLOQ_TEST_MAIN(TestRecordOps)
#include "tst_recordops.moc"
