/*
 * Reads typed members from a QJsonObject and reports failures as a bool plus a message that names
 * the key. The type is tested before conversion because QJsonValue's toString and toArray quietly
 * return an empty value for a wrong type. Messages go through setError, which accepts a null
 * pointer from callers that want no text.
 */
#include "jsonfields.h"

namespace ploq::json {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// `out` is written only on success, so after a failure it keeps what it held before.
bool readString(const QJsonObject &object, const QString &key, QString &out, QString *error)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd()) {
        setError(error, QStringLiteral("missing key \"%1\"").arg(key));
        return false;
    }
    if (!it->isString()) {
        setError(error, QStringLiteral("key \"%1\" is not a text").arg(key));
        return false;
    }
    out = it->toString();
    return true;
}

bool readOptionalString(const QJsonObject &object, const QString &key, std::optional<QString> &out, QString *error)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isNull()) {
        // Resetting stops a value already in `out` from passing for one that was read.
        out.reset();
        return true;
    }
    if (!it->isString()) {
        setError(error, QStringLiteral("key \"%1\" is not a text").arg(key));
        return false;
    }
    out = it->toString();
    return true;
}

bool readArray(const QJsonObject &object, const QString &key, QJsonArray &out, QString *error)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd()) {
        setError(error, QStringLiteral("missing key \"%1\"").arg(key));
        return false;
    }
    if (!it->isArray()) {
        setError(error, QStringLiteral("key \"%1\" is not a list").arg(key));
        return false;
    }
    out = it->toArray();
    return true;
}

void putOptional(QJsonObject &object, const QString &key, const std::optional<QString> &value)
{
    // Tests presence, not content: an engaged empty text is written as "".
    if (value)
        object.insert(key, *value);
}

} // namespace ploq::json
