/*
 * Maps the image generator's records to JSON and back, and gives them size labels, equality and
 * hashes. StylesModel::decode parses bytes and hands the root object to StylesModel::fromJson,
 * which builds its list through Style::fromJson; the first fault ends the decoding with nullopt.
 * GenerationResponse requires only its status and treats other members that are missing or null as
 * absent. The hash functions cover the same fields as the matching equality, so equal records hash
 * alike.
 */
#include "imagerecords.h"

#include "jsonfields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <numeric>

using namespace ploq::json;

namespace {
// The name doubles as the icon name, so renaming a preset here also changes which icon is looked
// up.
AspectRatio preset(const char *name, const char *ratio, int width, int height)
{
    const QString text = QString::fromLatin1(name);
    return AspectRatio {
        .name = text, .ratio = QString::fromLatin1(ratio), .width = width, .height = height, .iconName = text};
}
}

const QList<AspectRatio> &AspectRatio::presets()
{
    // A function-local static is built on the first call, even when threads race for it. The
    // entries draw random ids when built, so a list rebuilt per call would never compare equal to
    // an earlier one.
    static const QList<AspectRatio> list {
        preset("Stories", "9:16", 768, 1024), preset("Square", "1:1", 1024, 1024), preset("Portrait", "4:5", 832, 1024),
        preset("Classic", "5:3", 1024, 768),  preset("Cinema", "16:9", 1024, 576),
    };
    return list;
}

QString AspectRatio::ratioLabel(int width, int height)
{
    // Past this test both sides are at least 1, so the gcd below is at least 1 and cannot divide
    // by zero.
    if (width < 1 || height < 1)
        return QString();
    // Presets are matched before reducing because their labels can differ from the true ratio:
    // 768x1024 is labelled "9:16", while its gcd of 256 would give "3:4".
    for (const AspectRatio &p : presets()) {
        if (p.width == width && p.height == height)
            return p.ratio;
    }
    // For a size outside the presets, 1920x1080 has the gcd 120 and gives "16:9".
    const int g = std::gcd(width, height);
    return QStringLiteral("%1:%2").arg(width / g).arg(height / g);
}

size_t qHash(const AspectRatio &ratio, size_t seed) noexcept
{
    // The random id takes part, as in operator==, so two ratios with the same size and name but
    // separate ids count as different.
    return qHashMulti(seed, ratio.id, ratio.name, ratio.ratio, ratio.width, ratio.height, ratio.iconName);
}

QJsonObject Style::toJson() const
{
    return QJsonObject {{QStringLiteral("name"), name}, {QStringLiteral("tags"), tags}};
}

std::optional<Style> Style::fromJson(const QJsonObject &object, QString *error)
{
    Style style;
    if (!readString(object, QStringLiteral("name"), style.name, error)
        || !readString(object, QStringLiteral("tags"), style.tags, error))
        return std::nullopt;
    return style;
}

size_t qHash(const Style &style, size_t seed) noexcept
{
    return qHashMulti(seed, style.name, style.tags);
}

QJsonObject StylesModel::toJson() const
{
    QJsonArray list;
    for (const Style &style : styles)
        list.append(style.toJson());
    return QJsonObject {{QStringLiteral("Styles"), list}};
}

std::optional<StylesModel> StylesModel::fromJson(const QJsonObject &object, QString *error)
{
    QJsonArray list;
    if (!readArray(object, QStringLiteral("Styles"), list, error))
        return std::nullopt;
    StylesModel model;
    // One bad entry rejects the whole catalogue; an empty list is accepted and gives a model
    // without styles.
    for (const QJsonValue &value : std::as_const(list)) {
        if (!value.isObject()) {
            setError(error, QStringLiteral("a style is not an object"));
            return std::nullopt;
        }
        auto style = Style::fromJson(value.toObject(), error);
        if (!style)
            return std::nullopt;
        model.styles.append(*style);
    }
    return model;
}

std::optional<StylesModel> StylesModel::decode(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        setError(error, parseError.errorString());
        return std::nullopt;
    }
    if (!doc.isObject()) {
        setError(error, QStringLiteral("the style catalogue is not an object"));
        return std::nullopt;
    }
    return fromJson(doc.object(), error);
}

QJsonObject GenerationResponse::toJson() const
{
    QJsonObject object {{QStringLiteral("status"), status}};
    // A list that is present but empty is still written, as [], which keeps it apart from an
    // absent one.
    if (output)
        object.insert(QStringLiteral("output"), QJsonArray::fromStringList(*output));
    putOptional(object, QStringLiteral("fetch_result"), fetch_result);
    if (eta)
        object.insert(QStringLiteral("eta"), *eta);
    putOptional(object, QStringLiteral("message"), message);
    return object;
}

std::optional<GenerationResponse> GenerationResponse::fromJson(const QJsonObject &object, QString *error)
{
    GenerationResponse response;
    if (!readString(object, QStringLiteral("status"), response.status, error))
        return std::nullopt;

    // value() gives an undefined value for a missing key, so missing and null both fall through
    // the branches below and leave `output` unset, while any other non-array fails.
    const QJsonValue output = object.value(QStringLiteral("output"));
    if (output.isArray()) {
        QStringList urls;
        const QJsonArray array = output.toArray();
        for (const QJsonValue &url : array) {
            if (!url.isString()) {
                setError(error, QStringLiteral("an output entry is not a text"));
                return std::nullopt;
            }
            urls.append(url.toString());
        }
        response.output = urls;
    } else if (!output.isUndefined() && !output.isNull()) {
        setError(error, QStringLiteral("key \"output\" is not a list"));
        return std::nullopt;
    }

    // Follows the same rule as "output": a number is taken, missing or null stays absent, and a
    // number held in a string is an error.
    const QJsonValue eta = object.value(QStringLiteral("eta"));
    if (eta.isDouble()) {
        response.eta = eta.toDouble();
    } else if (!eta.isUndefined() && !eta.isNull()) {
        setError(error, QStringLiteral("key \"eta\" is not a number"));
        return std::nullopt;
    }

    if (!readOptionalString(object, QStringLiteral("fetch_result"), response.fetch_result, error)
        || !readOptionalString(object, QStringLiteral("message"), response.message, error))
        return std::nullopt;
    return response;
}

bool GeneratedImage::operator==(const GeneratedImage &other) const
{
    // Presence is compared first, so the other image is dereferenced only when both exist. Copies
    // of a QImage that still share their data have the same cacheKey; the same picture loaded
    // twice has two keys and compares unequal.
    const bool sameImage = uiImage.has_value() == other.uiImage.has_value()
        && (!uiImage || uiImage->cacheKey() == other.uiImage->cacheKey());
    return id == other.id && sameImage && prompt == other.prompt && style == other.style
        && aspectRatio == other.aspectRatio && createdAt == other.createdAt;
}

// Mirrors operator==: the image enters through its cacheKey, not its pixels, and the two optionals
// add a presence flag before their value. Hashing pixels would be slow, and switching only one of
// the two functions to another notion of sameness could break lookups in hashed containers.
size_t qHash(const GeneratedImage &image, size_t seed) noexcept
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, image.id);
    seed = combine(seed, image.uiImage.has_value());
    if (image.uiImage)
        seed = combine(seed, image.uiImage->cacheKey());
    seed = combine(seed, image.prompt);
    seed = combine(seed, image.style);
    seed = combine(seed, image.aspectRatio.has_value());
    if (image.aspectRatio)
        seed = combine(seed, *image.aspectRatio);
    seed = combine(seed, image.createdAt);
    return seed;
}
