#pragma once

// A compact JSON writer for large request bodies. QJsonDocument::toJson
// escapes character by character, which is slow for a body of tens of MiB;
// this writer copies runs that need no escaping in one go.
#include <QByteArray>
#include <QJsonObject>

namespace ploq::json {

// Same JSON as QJsonDocument(object).toJson(QJsonDocument::Compact), except
// that non-finite numbers (which JSON cannot carry) make it return false.
bool writeCompact(const QJsonObject &object, QByteArray &out);

// Appends `text` as a quoted, escaped JSON string.
void appendString(QByteArray &out, const QString &text);

} // namespace ploq::json
