#pragma once

// Small readers shared by the record decoders: each reports what was wrong in
// `error` so that a caller can print one clear line.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace ploq::json {

// A required text member; fails when missing or not a string.
bool readString(const QJsonObject &object, const QString &key, QString &out, QString *error);

// An optional text member: missing or null means absent; any other non-string fails.
bool readOptionalString(const QJsonObject &object, const QString &key, std::optional<QString> &out, QString *error);

// A required array member.
bool readArray(const QJsonObject &object, const QString &key, QJsonArray &out, QString *error);

void setError(QString *error, const QString &text);

// Writes `value` under `key` only when present.
void putOptional(QJsonObject &object, const QString &key, const std::optional<QString> &value);

} // namespace ploq::json
