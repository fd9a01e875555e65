#pragma once

// Records of the image generator: size presets, art styles, the outcome of one
// image request and one generated image.
#include <QDateTime>
#include <QHashFunctions>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// One size preset. The icon is named by its image asset ("Stories", ...);
// views resolve the name to an icon.
struct AspectRatio
{
    QUuid id = QUuid::createUuid();
    QString name {};
    QString ratio {}; // the nominal label, not computed from the size
    int width = 0;
    int height = 0;
    QString iconName {};

    bool operator==(const AspectRatio &) const = default;

    // The five presets, built once so their ids stay the same for the process.
    static const QList<AspectRatio> &presets();
    // A preset's label for its exact size, else the reduced "w:h"; "" below 1.
    static QString ratioLabel(int width, int height);
};

size_t qHash(const AspectRatio &ratio, size_t seed = 0) noexcept;

// One art style; its identity is its name.
struct Style
{
    QString name {};
    QString tags {}; // appended to the prompt

    bool operator==(const Style &) const = default;
    const QString &identity() const { return name; }

    QJsonObject toJson() const;
    static std::optional<Style> fromJson(const QJsonObject &object, QString *error = nullptr);
};

size_t qHash(const Style &style, size_t seed = 0) noexcept;

// The style catalogue: {"Styles": [...]} with a capital S.
struct StylesModel
{
    QList<Style> styles {};

    bool operator==(const StylesModel &) const = default;

    QJsonObject toJson() const;
    static std::optional<StylesModel> fromJson(const QJsonObject &object, QString *error = nullptr);
    static std::optional<StylesModel> decode(const QByteArray &json, QString *error = nullptr);
};

// The outcome of one image request. Absent optionals are left out of the JSON.
struct GenerationResponse
{
    QString status {}; // "success", "processing" or a failure
    std::optional<QStringList> output {}; // image URLs
    std::optional<QString> fetch_result {};
    std::optional<double> eta {};
    std::optional<QString> message {};

    bool operator==(const GenerationResponse &) const = default;

    QJsonObject toJson() const;
    static std::optional<GenerationResponse> fromJson(const QJsonObject &object, QString *error = nullptr);
};

// One generated image; `uiImage` is absent for the placeholder of a running
// generation, `aspectRatio` when rebuilt from a stored session. Images compare
// by identity (shared data), not by pixels.
struct GeneratedImage
{
    QUuid id = QUuid::createUuid();
    std::optional<QImage> uiImage {};
    QString prompt {};
    Style style {};
    std::optional<AspectRatio> aspectRatio {};
    QDateTime createdAt = QDateTime::currentDateTime();

    bool operator==(const GeneratedImage &other) const;
};

size_t qHash(const GeneratedImage &image, size_t seed = 0) noexcept;
