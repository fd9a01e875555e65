/*
 * Opens the SQLite chat store and settles whether it is writable, read-only or unavailable. The
 * constructor runs open(), which sets the path, calls openDatabase() and builds the object context
 * on the resulting connection. openDatabase() tests folder and file access, runs a damage check on
 * a read-only connection, and only then opens for writing and migrates; where the file may be read
 * but not written it turns to openReadOnly(). The outcome is kept in m_connection, m_available,
 * m_readOnly and the reason strings. The destructor goes the other way: answer saver, context,
 * connection.
 */
#include "persistencecontroller.h"

#include "answersaver.h"
#include "objectcontext.h"
#include "persistencelog.h"
#include "storerows.h"
#include "storeschema.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>

namespace {
// A QPointer turns null when its object is destroyed, so shared() cannot return a dangling
// pointer.
QPointer<PersistenceController> s_shared;
// Keeps connection names distinct within the process, because addDatabase() replaces a connection
// of the same name. The first open of a sound store with data takes two numbers:
// ploq-store-check-0, then ploq-store-1.
QAtomicInteger<int> s_connectionCounter;

QString sqlError(const QSqlError &err)
{
    return err.databaseText().isEmpty() ? err.text() : err.databaseText();
}
}

PersistenceController::PersistenceController(QObject *parent)
    : PersistenceController(defaultStoreFolder(), parent)
{
}

PersistenceController::PersistenceController(const QString &storeFolder, QObject *parent)
    : QObject(parent)
{
    open(storeFolder);
}

PersistenceController::~PersistenceController()
{
    // Streamed text is written out before the store closes.
    if (m_context)
        delete m_context->answerSaver();
    // Objects and queries go before the connection they use.
    delete m_context;
    m_context = nullptr;
    // The name is set only by a successful open, so after a failed one there is nothing to close.
    if (!m_connection.isEmpty()) {
        // The false keeps database() from reopening the connection just to close it.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    if (s_shared == this)
        s_shared = nullptr;
}

QString PersistenceController::defaultStoreFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Ploq - AI Chatbot Assistant");
}

PersistenceController *PersistenceController::shared()
{
    return s_shared.data();
}

void PersistenceController::setShared(PersistenceController *controller)
{
    s_shared = controller;
}

void PersistenceController::open(const QString &folder)
{
    QString schemaError;
    // Comes before any file access; qFatal ends the process, so nothing below runs with a broken
    // schema.
    if (!StoreSchema::validateOnce(&schemaError))
        qFatal("Could not load the Marrowby2 managed object model");

    // openDatabase(), openReadOnly() and makePrivate() all work from m_path, so it has to be set
    // first.
    m_path = QDir(folder).filePath(storeFileName());
    // A failure here shows up as a store that cannot be opened.
    QDir().mkpath(folder);

    QString reason;
    m_available = openDatabase(&reason);
    if (!m_available) {
        m_reason = reason;
        qCCritical(lcPersistence).noquote() << QStringLiteral("The chat store could not be opened: %1").arg(reason);
    } else if (m_readOnly) {
        qCCritical(lcPersistence).noquote()
            << QStringLiteral("The chat store is open read-only: %1").arg(m_readOnlyReason);
    }
    // Made in every case, so viewContext() is not null even after a failed open.
    m_context = new ObjectContext(m_available ? m_connection : QString(), this);
    // A read-only store counts as available too, so this test must come first; otherwise such a
    // store would get an answer saver.
    if (m_readOnly)
        m_context->setReadOnly(true);
    else if (m_available)
        m_context->setAnswerSaver(new AnswerSaver(m_path, this));
}

// Called only once the access tests and inspectFile() have passed, so a store refused by them
// keeps its permissions.
void PersistenceController::makePrivate(const QString &folder)
{
    constexpr auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Without the execute bit the owner could not reach the files inside the folder.
    QFile::setPermissions(folder, owner | QFileDevice::ExeOwner);
    if (!QFileInfo::exists(m_path)) {
        // Made here so that it never exists with wider rights; SQLite takes an
        // empty file as a new database and gives its journal files the same mode.
        QFile file(m_path);
        // NewOnly makes the open fail if another instance has created the file since the test
        // above, so its content is not truncated.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.setPermissions(owner);
        return;
    }
    // The journal files can be left over from a run that did not close the store, and the WAL can
    // hold chat text, so they are narrowed as well.
    for (const char *suffix : {"", "-wal", "-shm"}) {
        const QString path = m_path + QLatin1String(suffix);
        if (QFileInfo::exists(path))
            QFile::setPermissions(path, owner);
    }
}

namespace {
// Runs SQLite's quick check; false with the first problem found.
bool quickCheck(const QSqlDatabase &db, QString *problem)
{
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
        *problem = check.lastError().isValid() ? StoreRows::describe(check) : QStringLiteral("no result");
        return false;
    }
    // A sound file gives the single row "ok"; otherwise the rows list problems, and the first is
    // enough.
    const QString first = check.value(0).toString();
    if (first == QLatin1String("ok"))
        return true;
    *problem = first;
    return false;
}

// openReadOnly() recognises this text by its first words. If they change there, or here, the quick
// check runs a second time on a store already known to be damaged.
QString damagedReason(const QString &problem)
{
    return QStringLiteral("The store file is damaged (%1). It is shown read-only and nothing is written to it.")
        .arg(problem);
}
}

// True means open for writing or only for reading; m_readOnly tells which. On false, m_connection
// stays empty and reason holds the cause.
bool PersistenceController::openDatabase(QString *reason)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir()) {
        *reason = QStringLiteral("The folder %1 could not be created.").arg(folderInfo.absoluteFilePath());
        return false;
    }
    const QFileInfo fileInfo(m_path);
    // SQLite takes an empty file as a new database, so it has no content to check or to show
    // read-only.
    const bool hasData = fileInfo.exists() && fileInfo.size() > 0;
    if (fileInfo.exists() && (!fileInfo.isFile() || !fileInfo.isReadable())) {
        *reason = QStringLiteral("The file %1 cannot be read.").arg(m_path);
        return false;
    }
    // The store writes its journal beside the file, so the folder must be writable.
    if (!folderInfo.isWritable()) {
        const QString why = QStringLiteral("The folder %1 is not writable.").arg(folderInfo.absoluteFilePath());
        // With no data there is nothing to show and no store can be created here, so the open
        // fails instead of going read-only.
        if (!hasData) {
            *reason = why;
            return false;
        }
        if (!StoreSchema::inspectFile(m_path, reason))
            return false;
        return openReadOnly(why + QStringLiteral(" The chats are shown read-only."), reason);
    }
    if (fileInfo.exists() && !fileInfo.isWritable()) {
        if (!StoreSchema::inspectFile(m_path, reason))
            return false;
        if (!hasData) {
            *reason = QStringLiteral("The file %1 cannot be read and written.").arg(m_path);
            return false;
        }
        return openReadOnly(QStringLiteral("The file %1 is not writable. The chats are shown read-only.").arg(m_path),
                            reason);
    }
    if (!StoreSchema::inspectFile(m_path, reason))
        return false;
    makePrivate(folder);

    // Every open checks the file first, through a connection that cannot
    // write (a damaged store is never written, not even by a checkpoint).
    if (hasData) {
        const QString name = QStringLiteral("ploq-store-check-%1").arg(s_connectionCounter.fetchAndAddRelaxed(1));
        QString problem;
        bool opened = false;
        {
            // The inner block ends the life of this handle before removeDatabase() is called,
            // which must not happen while a handle or query still uses the connection. The blocks
            // further down serve the same purpose.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            // A lock that outlasts the wait makes the quick check fail, which is handled as
            // damage. The wait is 5 seconds here, against 250 ms for the working connection.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            opened = db.open();
            if (!opened)
                *reason = sqlError(db.lastError());
            else if (quickCheck(db, &problem))
                problem.clear();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // A file that will not open makes the store unavailable; one that opens but fails the
        // check is still shown, read-only.
        if (!opened)
            return false;
        if (!problem.isEmpty())
            return openReadOnly(damagedReason(problem), reason);
    }

    const QString name = QStringLiteral("ploq-store-%1").arg(s_connectionCounter.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_path);
        // Bounded wait for another instance's write; never a long stall on the GUI thread.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
        ok = db.open();
        if (!ok)
            *reason = sqlError(db.lastError());
        int version = 0;
        // Read before anything is written: a newer store stays as it is.
        if (ok && !StoreSchema::readVersion(db, &version, reason))
            ok = false;
        // If the current schema were 3, a store at 3 or below would go on to migrate() and one at
        // 4 would be refused here, still unchanged.
        if (ok && version > StoreSchema::currentVersion()) {
            *reason = QStringLiteral("The store was written by a newer version of the app (schema %1; this version "
                                     "reads up to %2).")
                          .arg(version)
                          .arg(StoreSchema::currentVersion());
            ok = false;
        }
        if (ok) {
            QSqlQuery pragma(db);
            // WAL keeps committed saves across a crash; NORMAL sync is safe with it
            // (a power loss can only drop the newest commits, never corrupt).
            const char *setup[]
                = {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"};
            // foreign_keys and synchronous hold only for one connection, so they are set on each
            // open. SQLite ignores foreign_keys inside a transaction, so it must run outside one.
            // The first failure fails the whole open.
            for (const char *sql : setup) {
                if (!pragma.exec(QLatin1String(sql))) {
                    *reason = StoreRows::describe(pragma);
                    ok = false;
                    break;
                }
            }
        }
        if (ok && !StoreSchema::migrate(db, version, reason))
            ok = false;
        if (!ok)
            db.close();
    }
    if (!ok) {
        QSqlDatabase::removeDatabase(name);
        return false;
    }
    // Set last, because the destructor takes a name here as a connection it has to close.
    m_connection = name;
    return true;
}

// Opens m_path under a new connection name without migrating it. The text in why becomes the
// read-only reason, unless damage is found as well.
bool PersistenceController::openReadOnly(const QString &why, QString *reason)
{
    const QString name = QStringLiteral("ploq-store-%1").arg(s_connectionCounter.fetchAndAddRelaxed(1));
    // Without a writable folder SQLite cannot make the shared-memory file its
    // journal mode needs; such a store is read as it lies on disk.
    const bool immutable = !QFileInfo(QFileInfo(m_path).absolutePath()).isWritable();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (immutable) {
            // As the name is a URI here, a "?" or "#" in the path must be percent-encoded or it
            // would end the path. immutable=1 tells SQLite that the file does not change, so it
            // takes no locks.
            db.setDatabaseName(QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded)
                               + QStringLiteral("?immutable=1"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        } else {
            db.setDatabaseName(m_path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=250"));
        }
        ok = db.open();
        if (!ok)
            *reason = why + QLatin1Char(' ') + sqlError(db.lastError());
        int version = 0;
        if (ok && !StoreSchema::readVersion(db, &version, reason))
            ok = false;
        // Nothing can be migrated here, so a store without a schema version is refused just like a
        // newer one. If the current schema were 3, versions 1 to 3 would pass.
        if (ok && (version < 1 || version > StoreSchema::currentVersion())) {
            *reason = why + QStringLiteral(" It holds no chats this version can read.");
            ok = false;
        }
        QString whyDamaged;
        // A store that is read-only for another reason is checked as well.
        if (ok && !why.startsWith(QLatin1String("The store file is damaged")) && !quickCheck(db, &whyDamaged))
            m_readOnlyReason = damagedReason(whyDamaged);
        if (ok && !StoreSchema::readOlderSchema(db, version, reason))
            ok = false;
        if (ok) {
            QSqlQuery pragma(db);
            pragma.exec(QStringLiteral("PRAGMA query_only = ON"));
        }
        if (!ok)
            db.close();
    }
    if (!ok) {
        QSqlDatabase::removeDatabase(name);
        return false;
    }
    m_connection = name;
    m_readOnly = true;
    // Already filled if the quick check above found damage; that reason then wins over why.
    if (m_readOnlyReason.isEmpty())
        m_readOnlyReason = why;
    return true;
}
