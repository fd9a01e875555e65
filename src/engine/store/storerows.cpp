/*
 * Turns stored objects into SQL rows and back. toSql() and fromSql() convert single values by
 * kind, and selectList() sets the column order that readRow() relies on. Lazy attributes are
 * selected only as a flag for "has a value" and fetched singly by readLazyValue(). Inserts write
 * all attributes, updates only the changed ones; neither alters the object, so its row id and
 * change marks are left to the caller.
 */
#include "storerows.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>
#include <algorithm>

namespace {
// Matches the types toSql() gives for present values, so a NULL is bound with the same type as a
// value of its kind.
QMetaType sqlType(AttributeKind kind)
{
    switch (kind) {
    case AttributeKind::Uuid:
    case AttributeKind::Text:
        return QMetaType::fromType<QString>();
    case AttributeKind::Date:
        return QMetaType::fromType<qint64>();
    case AttributeKind::Bytes:
        return QMetaType::fromType<QByteArray>();
    case AttributeKind::Bool:
        return QMetaType::fromType<int>();
    }
    return QMetaType::fromType<QString>();
}

QString column(const char *name)
{
    return QLatin1String(name);
}
}

QVariant StoreRows::toSql(const QVariant &value, AttributeKind kind)
{
    if (!value.isValid())
        return QVariant(sqlType(kind)); // typed NULL
    switch (kind) {
    case AttributeKind::Uuid:
        return value.toUuid().toString(QUuid::WithoutBraces);
    case AttributeKind::Text: {
        // A null QString would be written as NULL; "" stays "".
        QString text = value.toString();
        if (text.isNull())
            text = QLatin1String("");
        return text;
    }
    case AttributeKind::Date:
        // Milliseconds in UTC: one second after the start of 1970 is stored as 1000. The time zone
        // is not kept, so fromSql() returns UTC.
        return value.toDateTime().toMSecsSinceEpoch();
    case AttributeKind::Bytes: {
        // A null QByteArray would be written as NULL; keep "present but empty"
        // as a zero-length blob.
        QByteArray bytes = value.toByteArray();
        if (bytes.isNull())
            bytes = QByteArray("", 0);
        return bytes;
    }
    case AttributeKind::Bool:
        return value.toBool() ? 1 : 0;
    }
    return {};
}

// readRow() and readLazyValue() handle SQL NULL themselves and call this for other values only, so
// a null string or byte array here stands for an empty one.
QVariant StoreRows::fromSql(const QVariant &value, AttributeKind kind)
{
    switch (kind) {
    case AttributeKind::Uuid: {
        // Text that is not a UUID parses to a null one and so reads as no value.
        const QUuid id = QUuid::fromString(value.toString());
        return id.isNull() ? QVariant() : QVariant(id);
    }
    case AttributeKind::Text: {
        QString text = value.toString();
        if (text.isNull())
            text = QLatin1String("");
        return text;
    }
    case AttributeKind::Date:
        return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
    case AttributeKind::Bytes: {
        QByteArray bytes = value.toByteArray();
        if (bytes.isNull())
            bytes = QByteArray("", 0);
        return bytes;
    }
    case AttributeKind::Bool:
        return value.toLongLong() != 0;
    }
    return {};
}

QString StoreRows::selectList(const EntitySpec &entity, const QString &tableAlias)
{
    const QString prefix = tableAlias.isEmpty() ? QString() : tableAlias + QLatin1Char('.');
    QStringList columns {prefix + QStringLiteral("pk")};
    for (const AttributeSpec &attr : entity.attributes) {
        // With alias s, a plain attribute a and a lazy attribute b, the list is "s.pk, s.a, (s.b
        // IS NOT NULL)", so a large value is not read with the row.
        if (attr.lazy)
            columns << QStringLiteral("(%1%2 IS NOT NULL)").arg(prefix, column(attr.name));
        else
            columns << prefix + column(attr.name);
    }
    return columns.join(QStringLiteral(", "));
}

int StoreRows::selectColumnCount(const EntitySpec &entity)
{
    // Lazy attributes count too, as their flag takes a column. Columns that a query adds after the
    // list start at this index.
    return 1 + int(entity.attributes.size());
}

void StoreRows::readRow(StoredObject *object, const QSqlQuery &query)
{
    // The query must stand on a row and its columns must begin with selectList() of the same
    // entity.
    object->m_rowId = query.value(0).toLongLong();
    const auto &attrs = object->m_entity.attributes;
    for (int i = 0; i < int(attrs.size()); ++i) {
        const int col = i + 1;
        if (attrs[i].lazy) {
            // m_loaded is left as it is; value() asks the store only for lazy attributes whose bit
            // there is clear.
            if (query.value(col).toLongLong() != 0)
                object->m_present |= (quint64(1) << i);
            object->m_values[i] = QVariant();
            continue;
        }
        object->m_values[i] = query.isNull(col) ? QVariant() : fromSql(query.value(col), attrs[i].kind);
    }
}

qint64 StoreRows::insertRow(const QSqlDatabase &db, const StoredObject *object, const char *extraColumn,
                            const QVariant &extraValue, QString *error)
{
    const auto &attrs = object->m_entity.attributes;
    QStringList names;
    QStringList marks;
    for (const AttributeSpec &attr : attrs) {
        names << column(attr.name);
        marks << QStringLiteral("?");
    }
    // Comes last in the names, so its value must also be bound last, after the attributes.
    if (extraColumn) {
        names << column(extraColumn);
        marks << QStringLiteral("?");
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(column(object->m_entity.table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (int i = 0; i < int(attrs.size()); ++i)
        query.addBindValue(toSql(object->m_values[i], attrs[i].kind));
    if (extraColumn)
        query.addBindValue(extraValue);
    if (!query.exec()) {
        *error = describe(query);
        // Row ids that SQLite assigns itself start at 1 in an empty table, so 0 can stand for
        // failure.
        return 0;
    }
    return query.lastInsertId().toLongLong();
}

bool StoreRows::updateRow(const QSqlDatabase &db, const StoredObject *object, qint64 rowId, const char *extraColumn,
                          const QVariant &extraValue, QString *error)
{
    const auto &attrs = object->m_entity.attributes;
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < int(attrs.size()); ++i) {
        // If m_changed is 5 (binary 101), attributes 0 and 2 are written and the others keep what
        // the row holds. An unloaded lazy value is thus not overwritten with NULL.
        if (!(object->m_changed & (quint64(1) << i)))
            continue;
        sets << column(attrs[i].name) + QStringLiteral("=?");
        values << toSql(object->m_values[i], attrs[i].kind);
    }
    if (extraColumn) {
        sets << column(extraColumn) + QStringLiteral("=?");
        values << extraValue;
    }
    // An UPDATE with an empty SET list is not valid SQL, and with nothing to write the row is
    // already right.
    if (sets.isEmpty())
        return true;
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("UPDATE %1 SET %2 WHERE pk=?").arg(column(object->m_entity.table), sets.join(QLatin1Char(','))));
    for (const QVariant &v : values)
        query.addBindValue(v);
    // The pk placeholder is the last one in the statement, so its value is bound after the others.
    query.addBindValue(rowId);
    if (!query.exec()) {
        *error = describe(query);
        return false;
    }
    return true;
}

bool StoreRows::deleteRows(const QSqlDatabase &db, const EntitySpec &entity, const QList<qint64> &rowIds,
                           QString *error)
{
    // Well under SQLite's limit on bound values.
    constexpr qsizetype kChunk = 500;
    QSqlQuery query(db);
    qsizetype prepared = -1;
    // For 1200 ids the passes take 500, 500 and 200, and the statement is prepared twice. An empty
    // list runs nothing and succeeds. If a pass fails, the earlier ones have already run, so
    // undoing them takes a transaction around the call.
    for (qsizetype at = 0; at < rowIds.size(); at += kChunk) {
        const qsizetype n = std::min(kChunk, rowIds.size() - at);
        if (n != prepared) {
            QString marks = QStringLiteral("?");
            marks.reserve(2 * n);
            for (qsizetype i = 1; i < n; ++i)
                marks += QStringLiteral(",?");
            query.prepare(QStringLiteral("DELETE FROM %1 WHERE pk IN (%2)").arg(column(entity.table), marks));
            prepared = n;
        }
        // Positions count from 0, and each pass replaces the values bound by the one before.
        for (qsizetype i = 0; i < n; ++i)
            query.bindValue(int(i), rowIds.at(at + i));
        if (!query.exec()) {
            *error = describe(query);
            return false;
        }
    }
    return true;
}

QVariant StoreRows::readLazyValue(const QSqlDatabase &db, const EntitySpec &entity, int attribute, qint64 rowId,
                                  QString *error)
{
    const AttributeSpec &attr = entity.attributes[attribute];
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE pk=?").arg(column(attr.name), column(entity.table)));
    query.addBindValue(rowId);
    if (!query.exec()) {
        *error = describe(query);
        return {};
    }
    // A missing row and a NULL both give an invalid value and leave error alone; only a failed
    // query sets it.
    if (!query.next() || query.isNull(0))
        return {};
    return fromSql(query.value(0), attr.kind);
}

// The text is never empty, which openDatabase() relies on: there an empty problem means that the
// quick check passed.
QString StoreRows::describe(const QSqlQuery &query)
{
    const QSqlError err = query.lastError();
    const QString text = err.databaseText().isEmpty() ? err.text() : err.databaseText();
    return text.isEmpty() ? QStringLiteral("unknown store error") : text;
}
