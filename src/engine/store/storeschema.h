#pragma once

#include <QSqlDatabase>
#include <QString>

// The store's schema, as numbered steps; `PRAGMA user_version` names the last
// step a store has taken.
class StoreSchema
{
public:
    // The schema version this build writes.
    static int currentVersion();

    // Creates the whole schema in a private in-memory database, once per
    // process. False means the schema itself is broken (a programming error).
    static bool validateOnce(QString *error);

    // Looks at an existing store file without opening it through SQLite, so a
    // file that is not ours is never touched. Returns false with a reason when
    // the file is not an SQLite database or comes from a newer schema.
    static bool inspectFile(const QString &path, QString *reason);

    // Reads the version of an open store.
    static bool readVersion(const QSqlDatabase &db, int *version, QString *error);
    // Runs the missing steps, each in its own transaction with its version.
    static bool migrate(QSqlDatabase &db, int fromVersion, QString *error);
    // On a read-only connection to an older store: makes it readable as if it
    // had the current schema, without writing to it.
    static bool readOlderSchema(QSqlDatabase &db, int version, QString *error);
};
