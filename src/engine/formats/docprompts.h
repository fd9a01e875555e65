#pragma once

// The document generator's prompt catalogue: a JSON array of categories, each
// {"heading": text, "prompts": [{"short": text, "long": text}, ...]}.
#include <QByteArray>
#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

// One ready prompt. `short` and `long` are C++ keywords, so the fields carry a
// suffix; their JSON keys are "short" and "long".
struct AIDocPromptItem
{
    QString shortText {}; // the chip text
    QString longText {}; // the full prompt put into the editor

    bool operator==(const AIDocPromptItem &) const = default;
    static std::optional<AIDocPromptItem> fromJson(const QJsonObject &object, QString *error = nullptr);
};

size_t qHash(const AIDocPromptItem &item, size_t seed = 0) noexcept;

// One category. `id` is new for every decoded value; a key "id" in the file is ignored.
struct AIDocPromptsModel
{
    QUuid id = QUuid::createUuid();
    QString heading {};
    QList<AIDocPromptItem> prompts {};

    static std::optional<AIDocPromptsModel> fromJson(const QJsonObject &object, QString *error = nullptr);
    // The whole catalogue; any missing key or wrong type fails all of it.
    static std::optional<QList<AIDocPromptsModel>> decodeCatalogue(const QByteArray &json, QString *error = nullptr);
};
