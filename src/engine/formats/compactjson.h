#pragma once

// A compact JSON writer for large request bodies. QJsonDocument::toJson
// escapes character by character, which is slow for a body of tens of MiB;
// this writer copies runs that need no escaping in one go.
#include <QByteArray>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QList>
#include <QStringView>

namespace ploq::json {

// Same JSON as QJsonDocument(object).toJson(QJsonDocument::Compact), except
// that non-finite numbers (which JSON cannot carry) make it return false.
bool writeCompact(const QJsonObject &object, QByteArray &out);

// Appends `text` as a quoted, escaped JSON string, UTF-8 encoded.
void appendString(QByteArray &out, QStringView text);

// Appends bytes that are already UTF-8 (or ASCII) as a quoted, escaped JSON string.
void appendUtf8String(QByteArray &out, QByteArrayView utf8);

// Writes one JSON object member by member straight into a byte buffer, so that
// a request with a large text needs no QJsonObject copy of it. Members whose
// key is reserved are dropped: the caller writes its own value for them.
class ObjectWriter
{
public:
    // Appends the opening brace to `out`.
    explicit ObjectWriter(QByteArray &out);

    void setReservedKeys(QList<QLatin1StringView> keys) { m_reserved = std::move(keys); }
    // Room for `bytes` more, so that a large body is not regrown while written.
    void reserve(qsizetype bytes) { m_out.reserve(m_out.size() + bytes); }

    ObjectWriter &string(QLatin1StringView key, QStringView value);
    ObjectWriter &boolean(QLatin1StringView key, bool value);
    ObjectWriter &integer(QLatin1StringView key, qint64 value);
    // A non-finite number fails the whole object (see finish()).
    ObjectWriter &number(QLatin1StringView key, double value);
    // Any JSON value, written as writeCompact writes it.
    ObjectWriter &value(QStringView key, const QJsonValue &value);

    // Appends the closing brace; false when a value could not be written.
    bool finish();

    QByteArray &buffer() { return m_out; }

private:
    bool begin(QStringView key);

    QByteArray &m_out;
    QList<QLatin1StringView> m_reserved;
    bool m_first = true;
    bool m_ok = true;
};

} // namespace ploq::json
