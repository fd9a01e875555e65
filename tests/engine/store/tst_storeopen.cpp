/*
 * Opens PersistenceController on store files prepared in different states and checks what it
 * reports and what it leaves on disk. The usual path is to write a file with plain SQLite or raw
 * bytes, close it, open a controller on its folder, use the object context, and look at the file
 * again. The two data-driven cases hash the store and list its surroundings before and after, so
 * that a repair, an upgrade or a side file shows up. Connections and controllers sit in inner
 * blocks because they must be gone before a connection is removed or a file is compared.
 */
#include "storefixture.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QStandardPaths>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace storetest;

namespace {
// Digest for comparing a file before and after a controller had it open. An unreadable path gives
// an empty array, so a store that is absent both times compares equal; the read-only folder case
// depends on that and leaves it to the folder listing to show that nothing was created.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Sorted by name so that two listings compare directly. Hidden entries and subfolders count too,
// which makes a journal or a backup copy left by the controller visible.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A valid store whose header says it comes from schema 7.
void writeNewerStore(const QString &path)
{
    const QString name = QStringLiteral("storetest-newer");
    {
        // The handle and the query must be destroyed before removeDatabase() runs, which the inner
        // block ensures. Otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Shares its name with the real sessions table but not its columns. A controller that
        // ignored the version and rebuilt the table would lose the future column, which the caller
        // looks for afterwards.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE sessions (pk INTEGER PRIMARY KEY, future TEXT)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO sessions (future) VALUES ('keep me')")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 7")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// An SQLite file from before any schema step, whose second page is overwritten.
void writeDamagedStore(const QString &path)
{
    const QString name = QStringLiteral("storetest-damaged");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(db.transaction());
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE notes (body TEXT)")));
        // 200 rows of 100 characters make about 20,000 bytes, more than one 4096-byte page holds,
        // so the table spreads over several pages and its root, page 2, has to point to the
        // others.
        for (int i = 0; i < 200; ++i)
            QVERIFY(q.exec(QStringLiteral("INSERT INTO notes VALUES ('%1')").arg(QString(100, QLatin1Char('n')))));
        QVERIFY(db.commit());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Page 2 starts at byte 4096. Skipping 8 more keeps its type byte, while bytes 4104 to 7103
    // are lost. Page 1 with the file header stays whole, so the file still passes as SQLite and
    // the damage shows when page 2 is read.
    QVERIFY(f.seek(4096 + 8));
    f.write(QByteArray(3000, '\xa5'));
}
}

// Apart from the first case, which uses the default folder, the cases work in temporary folders of
// their own and share no files. The schema version is written as a literal: a new schema step
// means changing each 2 that is compared with user_version.
class TestStoreOpen : public QObject
{
    Q_OBJECT

private slots:
    // The store folder lies directly in the generic data location and is made
    // when missing; the file gets the current schema in WAL mode.
    void createsTheStoreInTheDataLocation()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QCOMPARE(PersistenceController::defaultStoreFolder(), data + QStringLiteral("/Ploq - AI Chatbot Assistant"));
        // Clears whatever stands at the data location, so the controller has to make both that
        // directory and the store folder inside it.
        QDir(data).removeRecursively();
        PersistenceController store;
        QVERIFY(store.isAvailable());
        QVERIFY(store.unavailableReason().isEmpty());
        QCOMPARE(store.storePath(), data + QStringLiteral("/Ploq - AI Chatbot Assistant/Marrowby2.sqlite"));
        QVERIFY(QFile::exists(store.storePath()));
        QCOMPARE(scalar(store.storePath(), QStringLiteral("PRAGMA user_version")), 2);
        QCOMPARE(scalar(store.storePath(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")), 2);

        PersistenceController::setShared(&store);
        QCOMPARE(PersistenceController::shared(), &store);
    }

    void journalAndForeignKeys()
    {
        QTemporaryDir dir;
        PersistenceController store(dir.path());
        QVERIFY(store.isAvailable());
        // foreign_keys belongs to a connection and not to the file, so a second connection would
        // say nothing about the controller's. Its own one is found by prefix; a count of 1 also
        // shows that controllers from earlier cases took theirs away.
        const QStringList open = QSqlDatabase::connectionNames().filter(QStringLiteral("ploq-store-"));
        QCOMPARE(open.size(), 1);
        // Declared after the store and therefore destroyed before it, so no query is left on the
        // connection when the controller closes.
        QSqlQuery probe(QSqlDatabase::database(open.first()));
        QVERIFY(probe.exec(QStringLiteral("PRAGMA journal_mode")) && probe.next());
        QCOMPARE(probe.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(probe.exec(QStringLiteral("PRAGMA foreign_keys")) && probe.next());
        QCOMPARE(probe.value(0).toInt(), 1);
    }

    // Several stores in one process stay apart.
    void storesAreIndependent()
    {
        QTemporaryDir one, two;
        // Qt replaces a connection when its name is used again. If both controllers used one name,
        // opening the second would cut off the first.
        PersistenceController a(one.path());
        PersistenceController b(two.path());
        addSession(a.viewContext(), 0);
        QVERIFY(a.viewContext()->save());
        QCOMPARE(a.viewContext()->fetchSessionsNewestFirst().size(), 1);
        QCOMPARE(b.viewContext()->fetchSessionsNewestFirst().size(), 0);
    }

    void unusableStores_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not an SQLite file") << "garbage";
        QTest::newRow("short garbage") << "short";
        QTest::newRow("newer schema") << "newer";
        QTest::newRow("damaged pages") << "damaged";
        QTest::newRow("folder path taken by a file") << "blocked";
        QTest::newRow("read-only folder without a store") << "readonly";
    }
    // A store that cannot be opened is left as it is; the controller says so,
    // logs the line, and every save fails while the context still works in memory.
    void unusableStores()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString folder = dir.path() + QStringLiteral("/store");
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/Marrowby2.sqlite");
        if (kind == QLatin1String("garbage")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, '\x5a'));
        } else if (kind == QLatin1String("short")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // These are 15 bytes: the SQLite signature without its closing zero byte and without
            // the rest of the header. Unlike an empty file, this must not be taken for a new
            // database.
            f.write("SQLite format 3");
        } else if (kind == QLatin1String("newer")) {
            writeNewerStore(file);
        } else if (kind == QLatin1String("damaged")) {
            writeDamagedStore(file);
        } else if (kind == QLatin1String("blocked")) {
            QDir(folder).removeRecursively();
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("a file where the folder should be");
        } else if (kind == QLatin1String("readonly")) {
            if (::geteuid() == 0)
                QSKIP("File permissions do not bind the superuser.");
            // Reading and entering stay allowed, so the folder can still be listed for the
            // comparison, but no store file can be created in it.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        // When a file sits at the folder path, that file is what must survive: it is hashed in
        // place of the store, and its parent is listed in place of the folder.
        const QByteArray before = fileHash(kind == QLatin1String("blocked") ? folder : file);
        const QStringList entriesBefore = folderEntries(kind == QLatin1String("blocked") ? dir.path() : folder);

        // This also demands the message: Qt Test fails the case if an announced line does not
        // come.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^The chat store could not be opened: .+")));
        {
            PersistenceController store(folder);
            QVERIFY(!store.isAvailable());
            QVERIFY(!store.unavailableReason().isEmpty());
            ObjectContext *context = store.viewContext();
            ChatSession *s = addSession(context, 0);
            addRecord(s, QStringLiteral("user"), 1, QStringLiteral("still works in memory"));
            QCOMPARE(context->fetchSessionsNewestFirst(), QList<ChatSession *> {s});
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Save failed at HomeScreenViewModel:673: .+")));
            QVERIFY(!context->saveOrLog(QStringLiteral("HomeScreenViewModel:673")));
        }
        // Write permission comes back before the temporary folder goes out of scope, because a
        // read-only folder could not be emptied.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Equal bytes also rule out quiet changes such as a raised user_version or a switch to WAL
        // mode, both of which SQLite records in the file header.
        QCOMPARE(fileHash(kind == QLatin1String("blocked") ? folder : file), before);
        QCOMPARE(folderEntries(kind == QLatin1String("blocked") ? dir.path() : folder), entriesBefore);
        if (kind == QLatin1String("newer"))
            QCOMPARE(scalar(file, QStringLiteral("SELECT COUNT(*) FROM sessions WHERE future='keep me'")), 1);
    }

    void readOnlyStores_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only folder") << "folder";
        QTest::newRow("read-only store file") << "file";
        QTest::newRow("last page damaged") << "damaged";
        QTest::newRow("damaged, from the previous schema") << "damagedOld";
    }
    // A store that may not be written opens read-only: its history reads, the
    // controller says why (the window shows it), every save fails, and the file
    // stays byte for byte as it was.
    void readOnlyStores()
    {
        QFETCH(QString, kind);
        if (::geteuid() == 0 && (kind == QLatin1String("folder") || kind == QLatin1String("file")))
            QSKIP("File permissions do not bind the superuser.");
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/store");
        const QString file = folder + QStringLiteral("/Marrowby2.sqlite");
        QList<QUuid> ids;
        {
            PersistenceController seed(folder);
            // 400 sessions with a 300-character message each fill many pages, so one bad page
            // costs some rows and not all. The rising index makes the last id the newest session,
            // which the order check below uses.
            for (int i = 0; i < 400; ++i) {
                ChatSession *s = addSession(seed.viewContext(), i, QStringLiteral("chat %1").arg(i));
                addRecord(s, QStringLiteral("user"), i, QString(300, QLatin1Char('q')));
                ids << s->id();
            }
            // The controller closes at the end of this block, and SQLite then folds the
            // write-ahead log into the main file. The page edit and the hash below look at the
            // main file alone and need the rows there.
            QVERIFY(seed.viewContext()->save());
        }
        if (kind == QLatin1String("damagedOld")) {
            // As a store of the previous schema would be: no cut-off column.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("downgrade"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY2(q.exec(QStringLiteral("ALTER TABLE records DROP COLUMN cutOff")),
                     qPrintable(q.lastError().text()));
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 1")));
            q.finish();
            db.close();
        }
        // Tested again outside the block above, because the connection can go only after its
        // handle and query are gone.
        if (kind == QLatin1String("damagedOld"))
            QSqlDatabase::removeDatabase(QStringLiteral("downgrade"));
        if (kind.startsWith(QLatin1String("damaged"))) {
            // Reverse the cell pointers of the last table leaf page: its rows
            // go out of order, as in a store whose last page was torn.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 pageSize = 4096;
            bool damaged = false;
            // Pages count from 0 here. The search starts at the last page and stops before page 0,
            // which holds the file header and the schema: in a file of 40 pages it runs from 39
            // down to 1.
            for (qint64 page = f.size() / pageSize - 1; page > 0 && !damaged; --page) {
                QVERIFY(f.seek(page * pageSize));
                const QByteArray header = f.read(8);
                // A big-endian 16-bit number: bytes 0x00 0x0c mean 12 cells and so 24 bytes of
                // pointers. Without quint8 a byte above 0x7f could count as negative.
                const int cells = (quint8(header.at(3)) << 8) | quint8(header.at(4));
                // 0x0d marks a table leaf, the kind of page that holds rows. With fewer than two
                // cells a reversal would change nothing.
                if (quint8(header.at(0)) != 0x0d || cells < 2)
                    continue;
                // Reading goes on right behind the 8 header bytes. Pointers are copied from the
                // back in pairs, so the two bytes of each keep their order: 0f00 0e00 becomes 0e00
                // 0f00. They still lead to intact cells, but the row ids now descend.
                const QByteArray pointers = f.read(2 * cells);
                QByteArray reversed;
                for (qsizetype i = pointers.size() - 2; i >= 0; i -= 2)
                    reversed += pointers.mid(i, 2);
                QVERIFY(f.seek(page * pageSize + 8));
                f.write(reversed);
                damaged = true;
            }
            // Without this check the case could go on with an undamaged file.
            QVERIFY(damaged);
        } else if (kind == QLatin1String("file")) {
            QFile::setPermissions(file, QFileDevice::ReadOwner);
        } else {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const QByteArray before = fileHash(file);
        const QStringList entriesBefore = folderEntries(folder);

        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^The chat store is open read-only: .+")));
        {
            PersistenceController store(folder);
            // Read-only still counts as available; the two flags are separate, and the reason for
            // each has its own getter.
            QVERIFY2(store.isAvailable(), qPrintable(store.unavailableReason()));
            QVERIFY(store.isReadOnly());
            QVERIFY(!store.readOnlyReason().isEmpty());
            if (kind.startsWith(QLatin1String("damaged")))
                QVERIFY2(store.readOnlyReason().contains(QLatin1String("damaged")), qPrintable(store.readOnlyReason()));
            ObjectContext *context = store.viewContext();
            QVERIFY(context->isReadOnly());
            QVERIFY(!context->answerSaver());
            // What SQLite can read is there; a damaged page may hide some rows.
            const QList<ChatSession *> sessions = context->fetchSessionsNewestFirst();
            if (kind.startsWith(QLatin1String("damaged"))) {
                // A loose bound, since the number of rows lost depends on which page was hit. For
                // the previous schema it also shows that rows load without the cutOff column, as
                // the unchanged hash rules out an upgrade.
                QVERIFY(sessions.size() > 100);
            } else {
                QCOMPARE(sessions.size(), ids.size());
                QCOMPARE(sessions.first()->id(), ids.last());
                QCOMPARE(sessions.first()->messages().size(), 1);
                QVERIFY(!sessions.first()->messages().first()->isCutOff());
            }
            ChatSession *fresh = addSession(context, 10000);
            addRecord(fresh, QStringLiteral("user"), 10001, QStringLiteral("kept in memory"));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Save failed at HomeScreenViewModel:673: .+")));
            QVERIFY(!context->saveOrLog(QStringLiteral("HomeScreenViewModel:673")));
            // A deletion must be refused like an insertion. The new session is still unsaved, so
            // this save covers both kinds of change.
            context->deleteObject(sessions.last());
            QString error;
            QVERIFY(!context->save(&error));
            QVERIFY(!error.isEmpty());
        }
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(fileHash(file), before);
        // In the other cases the folder stays writable and SQLite may put side files next to the
        // store, so the listing is compared for the read-only folder alone.
        if (kind != QLatin1String("file") && !kind.startsWith(QLatin1String("damaged")))
            QCOMPARE(folderEntries(folder), entriesBefore);
    }

    // The store folder and files are the user's alone, whatever the umask.
    void storeIsPrivate()
    {
        // With 022 new folders would normally come out as 0755 and files as 0644, readable by
        // everyone, so private permissions must come from the store itself. The umask belongs to
        // the whole process and is put back at the end.
        const mode_t previous = ::umask(022);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Ploq - AI Chatbot Assistant");
        {
            PersistenceController store(folder);
            QVERIFY(store.isAvailable());
            addSession(store.viewContext(), 0);
            QVERIFY(store.viewContext()->save());
            const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
            const auto mask = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
            QCOMPARE(QFileInfo(folder).permissions() & mask, QFileDevice::Permissions());
            QVERIFY(QFileInfo(folder).permissions().testFlags(owner | QFileDevice::ExeOwner));
            // Runs while the store is open, because SQLite removes the WAL file and its companion
            // when the last connection closes.
            for (const QString &name : folderEntries(folder)) {
                const QFileInfo info(QDir(folder).filePath(name));
                QVERIFY2((info.permissions() & mask) == QFileDevice::Permissions(), qPrintable(name));
            }
            QVERIFY(folderEntries(folder).contains(QStringLiteral("Marrowby2.sqlite-wal")));
        }
        ::umask(previous);
    }

    // A store of the previous schema gets the cut-off mark, off for every
    // answer it already holds.
    void olderStoreGetsTheCutOffMark()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Marrowby2.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Spelled out as schema 1 had it, without cutOff. These statements must stay as they
            // are when the current schema moves on, or the case no longer tests an upgrade.
            QVERIFY(q.exec(QStringLiteral(
                "CREATE TABLE sessions (pk INTEGER PRIMARY KEY, id TEXT, deletedAt INTEGER, response TEXT, "
                "question TEXT, prompt TEXT, title TEXT, createdAt INTEGER, firstTitle TEXT, imageData BLOB, "
                "addLetters INTEGER, addNumbers INTEGER, addSpecialCharacters INTEGER, passwordLength TEXT, "
                "businessTone TEXT, nameLength TEXT, targetAudience TEXT, keywordsText TEXT, businessType TEXT, "
                "queryType TEXT, summaryText TEXT, lastSummarizedMessageID TEXT)")));
            QVERIFY(q.exec(QStringLiteral(
                "CREATE TABLE records (pk INTEGER PRIMARY KEY, session_pk INTEGER REFERENCES sessions(pk) ON "
                "DELETE CASCADE, id TEXT, deletedAt INTEGER, question TEXT, response TEXT, createAt INTEGER, "
                "imageName TEXT, imageBase64 TEXT, pdfBase64 TEXT, pdfFileNamePDF TEXT, plantImageBase64 TEXT, "
                "plantImageName TEXT, senderType TEXT)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO sessions (pk, id, createdAt, firstTitle) VALUES "
                                          "(1, '6a0d5b5c-2f55-4a4a-9a57-2d2b8a1c8e01', 1, 'old')")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO records (session_pk, id, response, createAt, senderType) "
                                          "VALUES (1, '6a0d5b5c-2f55-4a4a-9a57-2d2b8a1c8e02', 'answer', 2, "
                                          "'assistant')")));
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 1")));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));
        PersistenceController store(dir.path());
        QVERIFY2(store.isAvailable(), qPrintable(store.unavailableReason()));
        QVERIFY(!store.isReadOnly());
        QCOMPARE(scalar(file, QStringLiteral("PRAGMA user_version")), 2);
        // NULL would not match cutOff = 0, so a count of 1 shows that the old row holds a real
        // zero.
        QCOMPARE(scalar(file, QStringLiteral("SELECT COUNT(*) FROM records WHERE cutOff = 0")), 1);
        ChatSession *old
            = store.viewContext()->fetchSession(QUuid::fromString(u"6a0d5b5c-2f55-4a4a-9a57-2d2b8a1c8e01"));
        QVERIFY(old);
        QCOMPARE(old->messages().size(), 1);
        ChatRecord *answer = old->messages().first();
        QVERIFY(!answer->isCutOff());
        answer->setCutOff(true);
        QVERIFY(store.viewContext()->save());
        QCOMPARE(scalar(file, QStringLiteral("SELECT cutOff FROM records")), 1);
    }

    // An empty file is an empty SQLite database: it becomes the store.
    void emptyFileBecomesAStore()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("Marrowby2.sqlite")));
        // Opening for writing and closing leaves zero bytes. SQLite reads user_version 0 from such
        // a file, as from a database it has just created.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        PersistenceController store(dir.path());
        QVERIFY(store.isAvailable());
        addSession(store.viewContext(), 0);
        QVERIFY(store.viewContext()->save());
    }

    // A store from this version opens again with its data, and no step reruns.
    void reopeningKeepsData()
    {
        QTemporaryDir dir;
        QUuid id;
        {
            PersistenceController store(dir.path());
            // Taken before the save and looked up after reopening, so the id must be stored with
            // the session and not given anew on loading.
            id = addSession(store.viewContext(), 0)->id();
            QVERIFY(store.viewContext()->save());
        }
        PersistenceController again(dir.path());
        QVERIFY(again.isAvailable());
        QVERIFY(again.viewContext()->fetchSession(id));
        QCOMPARE(scalar(again.storePath(), QStringLiteral("PRAGMA user_version")), 2);
    }
};

PLOQ_TEST_MAIN(TestStoreOpen)
#include "tst_storeopen.moc"
