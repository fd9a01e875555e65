#pragma once

// One shown question with its answer: the element of the engine's row list.
#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <optional>

struct QueryAnswerModel
{
    QUuid id {}; // identity of the row (a stored question's id)
    QString question {};
    std::optional<QString> response {}; // absent until the first answer text arrives
    QDateTime createdAt = QDateTime::currentDateTime();
    std::optional<QString> imageName {};
    std::optional<QString> pdfFileName {};
    std::optional<QString> imageBase64 {};
    std::optional<QString> pdfBase64 {};
    std::optional<QString> plantImageBase64 {};
    std::optional<QString> plantImageName {};

    // Value equality over all ten fields: a row whose answer grows is a new value.
    bool operator==(const QueryAnswerModel &) const = default;

    // Keys are the field names; absent optionals are left out. "createdAt" is
    // ISO 8601 in UTC with milliseconds.
    QJsonObject toJson() const;
    // Fails (no value, `error` set) when "id", "question" or "createdAt" is
    // missing or malformed, or an optional member is not a text.
    static std::optional<QueryAnswerModel> fromJson(const QJsonObject &object, QString *error = nullptr);
};

// Combines all ten fields in declaration order; each optional contributes a
// presence marker and, when present, its text.
size_t qHash(const QueryAnswerModel &row, size_t seed = 0) noexcept;
