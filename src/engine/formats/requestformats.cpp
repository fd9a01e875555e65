#include "requestformats.h"

#include "compactjson.h"
#include "jsonfields.h"

#include <QJsonArray>

QJsonObject GeminiChatHistoryPart::toJson() const
{
    return QJsonObject{{QStringLiteral("text"), text}};
}

QJsonObject GeminiChatHistoryItem::toJson() const
{
    QJsonArray list;
    for (const GeminiChatHistoryPart &part : parts)
        list.append(part.toJson());
    return QJsonObject{{QStringLiteral("role"), role}, {QStringLiteral("parts"), list}};
}

QJsonObject PostRequestGemini::toJson() const
{
    QJsonArray history;
    for (const GeminiChatHistoryItem &item : chatHistory)
        history.append(item.toJson());
    QJsonObject object{
        {QStringLiteral("prompt"), prompt},
        {QStringLiteral("systemPrompt"), systemPrompt},
        {QStringLiteral("model"), model},
        {QStringLiteral("isWebSearchEnabled"), isWebSearchEnabled},
        {QStringLiteral("chatHistory"), history},
    };
    ploq::json::putOptional(object, QStringLiteral("image"), image);
    ploq::json::putOptional(object, QStringLiteral("file"), file);
    return object;
}

QJsonObject RunwareImageRequest::toJson() const
{
    return QJsonObject{
        {QStringLiteral("model"), model},
        {QStringLiteral("positivePrompt"), positivePrompt},
        {QStringLiteral("width"), width},
        {QStringLiteral("height"), height},
        {QStringLiteral("steps"), steps},
        {QStringLiteral("CFGScale"), CFGScale},
    };
}

QJsonObject EncryptedEnvelope::toJson() const
{
    return QJsonObject{
        {QStringLiteral("epk"), epk},
        {QStringLiteral("iv"), iv},
        {QStringLiteral("tag"), tag},
        {QStringLiteral("data"), data},
    };
}

QByteArray EncryptedEnvelope::toJsonBytes() const
{
    // Written directly: `data` can be tens of MiB.
    QByteArray out;
    out.reserve(epk.size() + iv.size() + tag.size() + data.size() + 40);
    const auto member = [&out](const char *key, const QString &value) {
        out.append(key);
        ploq::json::appendString(out, value);
    };
    member("{\"epk\":", epk);
    member(",\"iv\":", iv);
    member(",\"tag\":", tag);
    member(",\"data\":", data);
    out.append('}');
    return out;
}
