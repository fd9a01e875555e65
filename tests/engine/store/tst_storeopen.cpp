#include "storefixture.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <unistd.h>

using namespace storetest;

namespace {
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A valid store whose header says it comes from schema 7.
void writeNewerStore(const QString &path)
{
    const QString name = QStringLiteral("storetest-newer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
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
        for (int i = 0; i < 200; ++i)
            QVERIFY(q.exec(QStringLiteral("INSERT INTO notes VALUES ('%1')").arg(QString(100, QLatin1Char('n')))));
        QVERIFY(db.commit());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(4096 + 8));
    f.write(QByteArray(3000, '\xa5'));
}
}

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
        QDir(data).removeRecursively();
        PersistenceController store;
        QVERIFY(store.isAvailable());
        QVERIFY(store.unavailableReason().isEmpty());
        QCOMPARE(store.storePath(), data + QStringLiteral("/Ploq - AI Chatbot Assistant/Marrowby2.sqlite"));
        QVERIFY(QFile::exists(store.storePath()));
        QCOMPARE(scalar(store.storePath(), QStringLiteral("PRAGMA user_version")), 1);
        QCOMPARE(scalar(store.storePath(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")), 2);

        PersistenceController::setShared(&store);
        QCOMPARE(PersistenceController::shared(), &store);
    }

    void journalAndForeignKeys()
    {
        QTemporaryDir dir;
        PersistenceController store(dir.path());
        QVERIFY(store.isAvailable());
        const QStringList open = QSqlDatabase::connectionNames().filter(QStringLiteral("ploq-store-"));
        QCOMPARE(open.size(), 1);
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
        QTest::newRow("read-only folder") << "readonly";
        QTest::newRow("read-only store file") << "readonlyfile";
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
        } else if (kind == QLatin1String("readonly") || kind == QLatin1String("readonlyfile")) {
            if (::geteuid() == 0)
                QSKIP("File permissions do not bind the superuser.");
            if (kind == QLatin1String("readonlyfile")) {
                {
                    PersistenceController seed(folder);
                }
                QFile::setPermissions(file, QFileDevice::ReadOwner);
            } else {
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            }
        }
        const QByteArray before = fileHash(kind == QLatin1String("blocked") ? folder : file);
        const QStringList entriesBefore = folderEntries(kind == QLatin1String("blocked") ? dir.path() : folder);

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
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(fileHash(kind == QLatin1String("blocked") ? folder : file), before);
        QCOMPARE(folderEntries(kind == QLatin1String("blocked") ? dir.path() : folder), entriesBefore);
        if (kind == QLatin1String("newer"))
            QCOMPARE(scalar(file, QStringLiteral("SELECT COUNT(*) FROM sessions WHERE future='keep me'")), 1);
    }

    // An empty file is an empty SQLite database: it becomes the store.
    void emptyFileBecomesAStore()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("Marrowby2.sqlite")));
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
            id = addSession(store.viewContext(), 0)->id();
            QVERIFY(store.viewContext()->save());
        }
        PersistenceController again(dir.path());
        QVERIFY(again.isAvailable());
        QVERIFY(again.viewContext()->fetchSession(id));
        QCOMPARE(scalar(again.storePath(), QStringLiteral("PRAGMA user_version")), 1);
    }
};

PLOQ_TEST_MAIN(TestStoreOpen)
#include "tst_storeopen.moc"
