/*
 * Builds the JSON of the outgoing requests, either as a QJsonObject or as text written straight
 * into a buffer. A chat request assembles its history from items and their parts, and
 * writeJsonMembers reserves room before it streams the large texts through an ObjectWriter. The
 * envelope likewise has an object form and a direct byte form for large data.
 */
#include "requestformats.h"

#include "compactjson.h"
#include "jsonfields.h"

#include <QJsonArray>

#include <algorithm>

QJsonObject GeminiChatHistoryPart::toJson() const
{
    return QJsonObject {{QStringLiteral("text"), text}};
}

QJsonObject GeminiChatHistoryItem::toJson() const
{
    QJsonArray list;
    for (const GeminiChatHistoryPart &part : parts)
        list.append(part.toJson());
    return QJsonObject {{QStringLiteral("role"), role}, {QStringLiteral("parts"), list}};
}

// writeJsonMembers must list the same members, so a field added here has to be added there too.
QJsonObject PostRequestGemini::toJson() const
{
    QJsonArray history;
    for (const GeminiChatHistoryItem &item : chatHistory)
        history.append(item.toJson());
    QJsonObject object {
        {QStringLiteral("prompt"), prompt},       {QStringLiteral("systemPrompt"), systemPrompt},
        {QStringLiteral("model"), model},         {QStringLiteral("isWebSearchEnabled"), isWebSearchEnabled},
        {QStringLiteral("chatHistory"), history},
    };
    ploq::json::putOptional(object, QStringLiteral("image"), image);
    ploq::json::putOptional(object, QStringLiteral("file"), file);
    return object;
}

qsizetype PostRequestGemini::estimatedJsonBytes() const
{
    // QString sizes count UTF-16 units. That equals the output bytes for ASCII such as base64, but
    // other scripts can take more, and history texts are not added, so this is an estimate and not
    // an upper bound.
    qsizetype estimate = prompt.size() + systemPrompt.size() + model.size() + 1024;
    for (const std::optional<QString> *attachment : {&image, &file})
        estimate += *attachment ? (*attachment)->size() : 0;
    return estimate;
}

void PostRequestGemini::writeJsonMembers(ploq::json::ObjectWriter &writer) const
{
    // Reserving comes first, since it only helps before the large texts are appended.
    writer.reserve(estimatedJsonBytes());
    writer.string(QLatin1StringView("prompt"), prompt)
        .string(QLatin1StringView("systemPrompt"), systemPrompt)
        .string(QLatin1StringView("model"), model)
        .boolean(QLatin1StringView("isWebSearchEnabled"), isWebSearchEnabled);
    QJsonArray history;
    for (const GeminiChatHistoryItem &item : chatHistory)
        history.append(item.toJson());
    writer.value(u"chatHistory", history);
    if (image)
        writer.string(QLatin1StringView("image"), *image);
    if (file)
        writer.string(QLatin1StringView("file"), *file);
}

QJsonObject RunwareImageRequest::toJson() const
{
    return QJsonObject {
        {QStringLiteral("model"), model}, {QStringLiteral("positivePrompt"), positivePrompt},
        {QStringLiteral("width"), width}, {QStringLiteral("height"), height},
        {QStringLiteral("steps"), steps}, {QStringLiteral("CFGScale"), CFGScale},
    };
}

QJsonObject EncryptedEnvelope::toJson() const
{
    // QJsonObject keeps its keys sorted, so this form puts "data" first, while toJsonBytes puts it
    // last; the members are the same but the bytes are not.
    return QJsonObject {
        {QStringLiteral("epk"), epk},
        {QStringLiteral("iv"), iv},
        {QStringLiteral("tag"), tag},
        {QStringLiteral("data"), QString::fromLatin1(data)},
    };
}

QByteArray EncryptedEnvelope::toJsonBytes() const
{
    // Written directly: `data` can be tens of MiB.
    QByteArray out;
    // The 40 covers the frame: keys with their punctuation take 28 bytes, the quotes around four
    // values 8 and the closing brace 1, 37 in total.
    out.reserve(epk.size() + iv.size() + tag.size() + data.size() + 40);
    const auto member = [&out](const char *key, const QString &value) {
        out.append(key);
        ploq::json::appendString(out, value);
    };
    member("{\"epk\":", epk);
    member(",\"iv\":", iv);
    member(",\"tag\":", tag);
    // Latin-1 like its QString form; base64 is ASCII and goes through as is.
    out.append(",\"data\":");
    // Bytes below 0x80 are the same in Latin-1 and UTF-8, so they need no QString copy. A byte
    // such as 0xE9 has to become the two bytes C3 A9, which the slower branch does.
    if (std::all_of(data.cbegin(), data.cend(), [](char c) { return uchar(c) < 0x80; }))
        ploq::json::appendUtf8String(out, data);
    else
        ploq::json::appendString(out, QString::fromLatin1(data));
    out.append('}');
    return out;
}
