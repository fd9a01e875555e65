/*
 * Decodes the prompt catalogue from bytes in three nested steps: decodeCatalogue parses the
 * document and walks the outer array, AIDocPromptsModel::fromJson reads one category, and
 * AIDocPromptItem::fromJson reads one prompt. Decoding is all or nothing: the first fault leaves
 * its text in `error`, if one was passed, and the levels above return nullopt without replacing
 * that text.
 */
#include "docprompts.h"

#include "jsonfields.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace ploq::json;

std::optional<AIDocPromptItem> AIDocPromptItem::fromJson(const QJsonObject &object, QString *error)
{
    AIDocPromptItem item;
    // The || stops at the first failing key, so `error` names "short" when both keys are bad.
    if (!readString(object, QStringLiteral("short"), item.shortText, error)
        || !readString(object, QStringLiteral("long"), item.longText, error))
        return std::nullopt;
    return item;
}

size_t qHash(const AIDocPromptItem &item, size_t seed) noexcept
{
    // Hashes the same two fields that the defaulted operator== compares; a field added to the
    // struct belongs here too.
    return qHashMulti(seed, item.shortText, item.longText);
}

std::optional<AIDocPromptsModel> AIDocPromptsModel::fromJson(const QJsonObject &object, QString *error)
{
    AIDocPromptsModel category;
    QJsonArray prompts;
    if (!readString(object, QStringLiteral("heading"), category.heading, error)
        || !readArray(object, QStringLiteral("prompts"), prompts, error))
        return std::nullopt;
    for (const QJsonValue &value : std::as_const(prompts)) {
        if (!value.isObject()) {
            setError(error, QStringLiteral("a prompt is not an object"));
            return std::nullopt;
        }
        auto item = AIDocPromptItem::fromJson(value.toObject(), error);
        if (!item)
            return std::nullopt;
        category.prompts.append(*item);
    }
    return category;
}

std::optional<QList<AIDocPromptsModel>> AIDocPromptsModel::decodeCatalogue(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        setError(error, parseError.errorString());
        return std::nullopt;
    }
    if (!doc.isArray()) {
        setError(error, QStringLiteral("the catalogue is not a list"));
        return std::nullopt;
    }
    // An empty array is valid and gives an empty list, which callers can tell from the nullopt of
    // a failure.
    QList<AIDocPromptsModel> categories;
    const QJsonArray array = doc.array();
    for (const QJsonValue &value : array) {
        if (!value.isObject()) {
            setError(error, QStringLiteral("a category is not an object"));
            return std::nullopt;
        }
        auto category = fromJson(value.toObject(), error);
        if (!category)
            return std::nullopt;
        categories.append(*category);
    }
    return categories;
}
