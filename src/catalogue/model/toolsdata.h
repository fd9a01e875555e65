#pragma once

// The tool catalogue: categories, each with its tools, each tool with its
// suggested prompts. Plain values, read once from the catalogue file and never
// changed afterwards; list order is display order.
#include <QByteArray>
#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// One suggested prompt. `short` and `long` are C++ keywords, so the fields
// carry a suffix; their JSON keys are "short" and "long".
struct ToolPromptItem
{
    QString shortText; // the chip text
    QString longText; // the full prompt put into the composer

    bool operator==(const ToolPromptItem &) const = default;
};
size_t qHash(const ToolPromptItem &item, size_t seed = 0) noexcept;

// One tool: a card on the explore screen and a tool page. Its identity is its
// name; equality compares every field, so two tools with one name may differ.
struct Tool
{
    QString name;
    QString description;
    QString icon; // an icon name, never shown as text
    QList<ToolPromptItem> prompts;

    QString id() const { return name; }
    bool operator==(const Tool &) const = default;
};
size_t qHash(const Tool &tool, size_t seed = 0) noexcept;

// One section of the explore screen; its identity is its title.
struct Category
{
    QString title;
    QString description;
    QList<Tool> tools;

    QString id() const { return title; }
};

struct ToolsData
{
    QList<Category> categories;

    // Strict: every key present with its JSON type, other keys ignored. On a
    // fault nothing is returned and `error` names the place in the file, e.g.
    // "categories[1].tools[0]: \"prompts\" is missing".
    static std::optional<ToolsData> decode(const QByteArray &json, QString *error = nullptr);
    // The same keys, in field order.
    QByteArray encode() const;
};
