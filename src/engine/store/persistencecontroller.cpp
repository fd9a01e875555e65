#include "persistencecontroller.h"

#include "objectcontext.h"
#include "persistencelog.h"
#include "storerows.h"
#include "storeschema.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {
QPointer<PersistenceController> s_shared;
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
    // Objects and queries go before the connection they use.
    delete m_context;
    m_context = nullptr;
    if (!m_connection.isEmpty()) {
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
    if (!StoreSchema::validateOnce(&schemaError))
        qFatal("Could not load the Marrowby2 managed object model");

    m_path = QDir(folder).filePath(storeFileName());
    // A failure here shows up as a store that cannot be opened.
    QDir().mkpath(folder);

    QString reason;
    m_available = openDatabase(&reason);
    if (!m_available) {
        m_reason = reason;
        qCCritical(lcPersistence).noquote() << QStringLiteral("The chat store could not be opened: %1").arg(reason);
    }
    m_context = new ObjectContext(m_available ? m_connection : QString(), this);
}

bool PersistenceController::openDatabase(QString *reason)
{
    const QFileInfo folderInfo(QFileInfo(m_path).absolutePath());
    if (!folderInfo.isDir()) {
        *reason = QStringLiteral("The folder %1 could not be created.").arg(folderInfo.absoluteFilePath());
        return false;
    }
    // The store writes its journal beside the file, so the folder must be writable.
    if (!folderInfo.isWritable()) {
        *reason = QStringLiteral("The folder %1 is not writable.").arg(folderInfo.absoluteFilePath());
        return false;
    }
    const QFileInfo fileInfo(m_path);
    if (fileInfo.exists() && (!fileInfo.isFile() || !fileInfo.isReadable() || !fileInfo.isWritable())) {
        *reason = QStringLiteral("The file %1 cannot be read and written.").arg(m_path);
        return false;
    }
    if (!StoreSchema::inspectFile(m_path, reason))
        return false;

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
        if (ok && version > StoreSchema::currentVersion()) {
            *reason = QStringLiteral("The store was written by a newer version of the app (schema %1; this version "
                                     "reads up to %2).")
                          .arg(version)
                          .arg(StoreSchema::currentVersion());
            ok = false;
        }
        // Before the schema steps write to an existing file, make sure it is sound;
        // a damaged store must stay as it is.
        if (ok && version < StoreSchema::currentVersion() && fileInfo.exists() && fileInfo.size() > 0) {
            QSqlQuery check(db);
            if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()
                || check.value(0).toString() != QLatin1String("ok")) {
                *reason = check.lastError().isValid() ? StoreRows::describe(check)
                                                      : QStringLiteral("The store file is damaged.");
                ok = false;
            }
        }
        if (ok) {
            QSqlQuery pragma(db);
            // WAL keeps committed saves across a crash; NORMAL sync is safe with it
            // (a power loss can only drop the newest commits, never corrupt).
            const char *setup[]
                = {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"};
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
    m_connection = name;
    return true;
}
