/*
 * Turns the bytes of a model list into RemoteModelItem values, or into no result plus one error
 * sentence. The decoder checks from the outside in: JSON syntax, top-level object, "models" array,
 * then the entries in order. It returns at the first fault, so a caller is never handed a partly
 * filled list. The two mandatory text fields go through a shared helper, while the optional ones
 * are checked in the loop itself.
 */
#include "remotemodelitem.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

// Mixes the same four fields that the defaulted operator== compares, so equal items hash equally.
// Two entries with the same modelId but a different isNew are different keys.
size_t qHash(const RemoteModelItem &item, size_t seed)
{
    return qHashMulti(seed, item.displayName, item.subTitle, item.modelId, item.isNew);
}

namespace {
// Index 2 with key "modelId" gives "models[2].modelId".
QString where(qsizetype index, const QString &key)
{
    return QStringLiteral("models[%1].%2").arg(index).arg(key);
}

// Writes `out` only on success and `error` only on failure. An empty string is accepted as a
// value.
bool requiredString(const QJsonObject &obj, const QString &key, qsizetype index, QString *out, QString *error)
{
    const auto it = obj.constFind(key);
    // The end check comes first because the end iterator must not be dereferenced.
    if (it == obj.constEnd() || it->isNull() || it->isUndefined()) {
        *error = QStringLiteral("No value associated with key \"%1\" (%2).").arg(key, where(index, key));
        return false;
    }
    if (!it->isString()) {
        *error = QStringLiteral("Expected a string for %1.").arg(where(index, key));
        return false;
    }
    *out = it->toString();
    return true;
}
}

std::optional<RemoteModelCatalogResponse> RemoteModelCatalogResponse::decode(const QByteArray &json, QString *error)
{
    QString scratch;
    // Callers may pass null for `error`; messages then go to the scratch string, and the code
    // below needs no null checks.
    QString &err = error ? *error : scratch;

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        err = QStringLiteral("The data isn't valid JSON (%1 at offset %2).")
                  .arg(parseError.errorString())
                  .arg(parseError.offset);
        return std::nullopt;
    }
    if (!doc.isObject()) {
        err = QStringLiteral("Expected a JSON object at the top level.");
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    const auto modelsIt = root.constFind(QStringLiteral("models"));
    if (modelsIt == root.constEnd() || modelsIt->isNull()) {
        err = QStringLiteral("No value associated with key \"models\".");
        return std::nullopt;
    }
    if (!modelsIt->isArray()) {
        err = QStringLiteral("Expected an array for \"models\".");
        return std::nullopt;
    }

    RemoteModelCatalogResponse response;
    const QJsonArray entries = modelsIt->toArray();
    response.models.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonValue entry = entries.at(i);
        if (!entry.isObject()) {
            err = QStringLiteral("Expected an object for models[%1].").arg(i);
            return std::nullopt;
        }
        const QJsonObject obj = entry.toObject();
        RemoteModelItem item;
        if (!requiredString(obj, QStringLiteral("displayName"), i, &item.displayName, &err)
            || !requiredString(obj, QStringLiteral("modelId"), i, &item.modelId, &err))
            return std::nullopt;

        // value() gives Undefined for a missing key, so missing and null both keep the empty
        // default, while a number, for example, rejects the whole list.
        const QJsonValue sub = obj.value(QStringLiteral("subTitle"));
        if (sub.isString())
            item.subTitle = sub.toString();
        else if (!sub.isNull() && !sub.isUndefined()) {
            err = QStringLiteral("Expected a string for %1.").arg(where(i, QStringLiteral("subTitle")));
            return std::nullopt;
        }

        // Only a JSON boolean counts: 1 or "true" is an error, and missing or null leaves false.
        const QJsonValue isNew = obj.value(QStringLiteral("isNew"));
        if (isNew.isBool())
            item.isNew = isNew.toBool();
        else if (!isNew.isNull() && !isNew.isUndefined()) {
            err = QStringLiteral("Expected a boolean for %1.").arg(where(i, QStringLiteral("isNew")));
            return std::nullopt;
        }
        response.models.append(item);
    }
    return response;
}
