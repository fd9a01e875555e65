#pragma once

#include "storedobject.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Maps stored objects to table rows: column lists, value conversion, and the
// INSERT/UPDATE/DELETE statements a save runs. Every statement binds its values;
// nothing from an attribute is ever pasted into SQL text.
class StoreRows
{
public:
    // "pk, <attributes...>" where lazy attributes are read as "(col IS NOT NULL)".
    static QString selectList(const EntitySpec &entity, const QString &tableAlias = QString());
    // Number of columns selectList() yields.
    static int selectColumnCount(const EntitySpec &entity);
    // Fills a fresh object from the current row; the first column is the row id.
    static void readRow(StoredObject *object, const QSqlQuery &query);

    // Writes a new row; `extraColumn`/`extraValue` carry a relationship column
    // (records: session_pk). Returns the new row id, or 0 with `error` set.
    static qint64 insertRow(const QSqlDatabase &db, const StoredObject *object, const char *extraColumn,
                            const QVariant &extraValue, QString *error);
    // Writes the changed attributes (and the relationship column when asked).
    static bool updateRow(const QSqlDatabase &db, const StoredObject *object, qint64 rowId, const char *extraColumn,
                          const QVariant &extraValue, QString *error);
    // Deletes the rows in a few statements (bounded lists of row ids).
    static bool deleteRows(const QSqlDatabase &db, const EntitySpec &entity, const QList<qint64> &rowIds,
                           QString *error);
    // Reads one lazy attribute of a stored row.
    static QVariant readLazyValue(const QSqlDatabase &db, const EntitySpec &entity, int attribute, qint64 rowId,
                                  QString *error);

    static QVariant toSql(const QVariant &value, AttributeKind kind);
    static QVariant fromSql(const QVariant &value, AttributeKind kind);
    static QString describe(const QSqlQuery &query);
};
