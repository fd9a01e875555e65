/*
 * Converts one row to a JSON object and back, and hashes it. Both directions use the key constants
 * below, so a key cannot drift between writer and reader. toJson puts in the three required
 * members and then only the optionals that hold a value; fromJson reads the required texts, parses
 * the id and the time, and then reads the optionals, stopping at the first failure.
 */
#include "queryanswermodel.h"

#include "jsonfields.h"

namespace {
const QString kId = QStringLiteral("id");
const QString kQuestion = QStringLiteral("question");
const QString kResponse = QStringLiteral("response");
const QString kCreatedAt = QStringLiteral("createdAt");
const QString kImageName = QStringLiteral("imageName");
const QString kPdfFileName = QStringLiteral("pdfFileName");
const QString kImageBase64 = QStringLiteral("imageBase64");
const QString kPdfBase64 = QStringLiteral("pdfBase64");
const QString kPlantImageBase64 = QStringLiteral("plantImageBase64");
const QString kPlantImageName = QStringLiteral("plantImageName");

// The flag keeps an absent text distinct from an empty one, which operator== also tells apart. The
// new seed is returned, so a caller must assign it back or the field is lost from the hash.
size_t combineOptional(QtPrivate::QHashCombine &combine, size_t seed, const std::optional<QString> &value)
{
    seed = combine(seed, value.has_value());
    if (value)
        seed = combine(seed, *value);
    return seed;
}
}

QJsonObject QueryAnswerModel::toJson() const
{
    // The id is written in upper case without braces, a form QUuid::fromString reads back. The
    // time is moved to UTC first: 12:00:00.250 at UTC+2 is stored as 10:00:00.250Z, and after
    // reading it still compares equal because QDateTime compares instants.
    QJsonObject object {
        {kId, id.toString(QUuid::WithoutBraces).toUpper()},
        {kQuestion, question},
        {kCreatedAt, createdAt.toUTC().toString(Qt::ISODateWithMs)},
    };
    using ploq::json::putOptional;
    putOptional(object, kResponse, response);
    putOptional(object, kImageName, imageName);
    putOptional(object, kPdfFileName, pdfFileName);
    putOptional(object, kImageBase64, imageBase64);
    putOptional(object, kPdfBase64, pdfBase64);
    putOptional(object, kPlantImageBase64, plantImageBase64);
    putOptional(object, kPlantImageName, plantImageName);
    return object;
}

std::optional<QueryAnswerModel> QueryAnswerModel::fromJson(const QJsonObject &object, QString *error)
{
    using namespace ploq::json;
    QueryAnswerModel row;
    QString idText;
    QString createdText;
    if (!readString(object, kId, idText, error) || !readString(object, kQuestion, row.question, error)
        || !readString(object, kCreatedAt, createdText, error))
        return std::nullopt;

    row.id = QUuid::fromString(idText);
    // fromString signals malformed text by returning the null UUID, so a well-formed UUID of zeros
    // is refused here as well.
    if (row.id.isNull()) {
        setError(error, QStringLiteral("key \"id\" is not a UUID"));
        return std::nullopt;
    }
    row.createdAt = QDateTime::fromString(createdText, Qt::ISODateWithMs);
    // An unparsable text gives an invalid QDateTime instead of an error, hence the explicit test.
    if (!row.createdAt.isValid()) {
        setError(error, QStringLiteral("key \"createdAt\" is not a time"));
        return std::nullopt;
    }
    if (!readOptionalString(object, kResponse, row.response, error)
        || !readOptionalString(object, kImageName, row.imageName, error)
        || !readOptionalString(object, kPdfFileName, row.pdfFileName, error)
        || !readOptionalString(object, kImageBase64, row.imageBase64, error)
        || !readOptionalString(object, kPdfBase64, row.pdfBase64, error)
        || !readOptionalString(object, kPlantImageBase64, row.plantImageBase64, error)
        || !readOptionalString(object, kPlantImageName, row.plantImageName, error))
        return std::nullopt;
    return row;
}

// The base64 texts are hashed in full, so the cost of one call grows with the attachments.
size_t qHash(const QueryAnswerModel &row, size_t seed) noexcept
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, row.id);
    seed = combine(seed, row.question);
    seed = combineOptional(combine, seed, row.response);
    seed = combine(seed, row.createdAt);
    seed = combineOptional(combine, seed, row.imageName);
    seed = combineOptional(combine, seed, row.pdfFileName);
    seed = combineOptional(combine, seed, row.imageBase64);
    seed = combineOptional(combine, seed, row.pdfBase64);
    seed = combineOptional(combine, seed, row.plantImageBase64);
    seed = combineOptional(combine, seed, row.plantImageName);
    return seed;
}
