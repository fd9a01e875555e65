/*
 * Brings a store's SQLite database to the current schema, or makes an older one readable without
 * changing it. inspectFile can judge a file from its raw header before any connection exists; on
 * an open store, readVersion gives the number that migrate or readOlderSchema starts from.
 * validateOnce runs the same steps through migrate in memory, so a statement SQLite rejects fails
 * there too. Progress lives in the database itself as user_version, which moves only with a
 * committed step.
 */
#include "storeschema.h"

#include "storerows.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtEndian>

namespace {
// Step n takes a store from version n-1 to n. Steps are never edited once
// released; new ones are appended.
const QStringList &stepStatements(int step)
{
    static const QList<QStringList> steps = {
        {
            QStringLiteral("CREATE TABLE sessions ("
                           " pk INTEGER PRIMARY KEY,"
                           " id TEXT, deletedAt INTEGER, response TEXT, question TEXT, prompt TEXT, title TEXT,"
                           " createdAt INTEGER, firstTitle TEXT, imageData BLOB,"
                           " addLetters INTEGER, addNumbers INTEGER, addSpecialCharacters INTEGER,"
                           " passwordLength TEXT, businessTone TEXT, nameLength TEXT, targetAudience TEXT,"
                           " keywordsText TEXT, businessType TEXT, queryType TEXT, summaryText TEXT,"
                           " lastSummarizedMessageID TEXT)"),
            QStringLiteral("CREATE TABLE records ("
                           " pk INTEGER PRIMARY KEY,"
                           " session_pk INTEGER REFERENCES sessions(pk) ON DELETE CASCADE,"
                           " id TEXT, deletedAt INTEGER, question TEXT, response TEXT, createAt INTEGER,"
                           " imageName TEXT, imageBase64 TEXT, pdfBase64 TEXT, pdfFileNamePDF TEXT,"
                           " plantImageBase64 TEXT, plantImageName TEXT, senderType TEXT)"),
            QStringLiteral("CREATE INDEX sessions_createdAt ON sessions(createdAt)"),
            QStringLiteral("CREATE INDEX sessions_id ON sessions(id)"),
            QStringLiteral("CREATE INDEX records_session ON records(session_pk)"),
            QStringLiteral("CREATE INDEX records_id ON records(id)"),
        },
        {
            // An answer whose stream ended before its end: by a cut, a timeout or a crash.
            QStringLiteral("ALTER TABLE records ADD COLUMN cutOff INTEGER DEFAULT 0"),
        },
    };
    return steps.at(step - 1);
}

// Must equal the number of step lists above. If higher, migrate asks stepStatements for a step
// that does not exist; if lower, the last steps never run and inspectFile turns away stores that
// have them.
constexpr int kVersion = 2;

bool exec(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    *error = StoreRows::describe(query);
    return false;
}
}

int StoreSchema::currentVersion()
{
    return kVersion;
}

bool StoreSchema::validateOnce(QString *error)
{
    // The statics keep the first outcome, so later calls do no work and report the same failure
    // text.
    static bool done = false;
    static bool ok = false;
    static QString failure;
    if (!done) {
        done = true;
        const QString name = QStringLiteral("ploq-schema-check");
        {
            // The inner scope destroys this handle before removeDatabase runs; Qt warns that the
            // connection is still in use when a handle outlives it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            if (!db.open()) {
                failure = db.lastError().text();
            } else {
                ok = migrate(db, 0, &failure);
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (!ok && error)
        *error = failure;
    return ok;
}

bool StoreSchema::inspectFile(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    const QByteArray header = file.read(100);
    // SQLite treats an empty file as an empty database.
    if (header.isEmpty() && file.size() == 0)
        return true;
    static const QByteArray magic("SQLite format 3\0", 16);
    // A file of 1 to 99 bytes is refused even if it starts correctly, and so is a non-empty file
    // whose read returned nothing. The length check also keeps the read at offset 60 inside the
    // buffer.
    if (header.size() < 100 || !header.startsWith(magic)) {
        *reason = QStringLiteral("The file is not an SQLite database.");
        return false;
    }
    // SQLite keeps user_version in the header as a big-endian integer at this offset, so it can be
    // compared without opening a connection.
    const qint32 version = qFromBigEndian<qint32>(header.constData() + 60);
    if (version > kVersion) {
        *reason = QStringLiteral("The store was written by a newer version of the app (schema %1; this version "
                                 "reads up to %2).")
                      .arg(version)
                      .arg(kVersion);
        return false;
    }
    return true;
}

bool StoreSchema::readVersion(const QSqlDatabase &db, int *version, QString *error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        *error = StoreRows::describe(query);
        return false;
    }
    *version = query.value(0).toInt();
    return true;
}

bool StoreSchema::migrate(QSqlDatabase &db, int fromVersion, QString *error)
{
    // A new database reports version 0 and takes steps 1 and 2; a store at 1 takes only step 2. At
    // kVersion or above the loop does not run and the call succeeds.
    for (int step = fromVersion + 1; step <= kVersion; ++step) {
        if (!db.transaction()) {
            *error = db.lastError().databaseText().isEmpty() ? db.lastError().text() : db.lastError().databaseText();
            return false;
        }
        bool ok = true;
        for (const QString &sql : stepStatements(step)) {
            if (!exec(db, sql, error)) {
                ok = false;
                break;
            }
        }
        // The version moves in the same transaction as the step.
        if (ok)
            ok = exec(db, QStringLiteral("PRAGMA user_version = %1").arg(step), error);
        if (ok && !db.commit()) {
            *error = db.lastError().databaseText().isEmpty() ? db.lastError().text() : db.lastError().databaseText();
            ok = false;
        }
        // Undoes only the current step, also after a failed commit. Earlier steps stay committed
        // with their version, so a later call can resume from what readVersion returns.
        if (!ok) {
            db.rollback();
            return false;
        }
    }
    return true;
}

// The view shadows the table under the same name, so queries for records find a cutOff of 0, the
// default that step 2 gives existing rows. It must select from main.records, since a plain records
// would refer to the view itself. A new step that adds a column needs its counterpart here.
bool StoreSchema::readOlderSchema(QSqlDatabase &db, int version, QString *error)
{
    // Temporary views come first in name lookup, so an older store that may
    // not be upgraded is read with the defaults of the newer columns.
    if (version < 2)
        return exec(db, QStringLiteral("CREATE TEMP VIEW records AS SELECT *, 0 AS cutOff FROM main.records"), error);
    return true;
}
